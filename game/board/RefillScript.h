#pragma once
#include "engine/core/Behaviour.h"

namespace Korvane {

// A script of the numbers that the board's refills fire, step by step; the first run's tutorial
// is one. While it is scripting, the board refills only when the script allows it and no equal
// pair is left (however few cubes there are); each refill starts the script's next step and fires
// that step's numbers. A step past the last one ends the script, and the refill falls back to the
// board's own sources.
class RefillScript : public engine::Behaviour {
public:
    virtual bool IsScripting() const = 0;
    virtual bool MayRefill() const = 0;
    // Starts the next step.
    virtual void NextStep() = 0;
    // How many numbers the current step fires.
    virtual int GetCountNumbersStep() const = 0;
    virtual int GetNextNumberCube() = 0;
};

}  // namespace Korvane
