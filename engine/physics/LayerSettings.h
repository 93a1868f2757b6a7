#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

// The 32 physics layers: their names and which pairs of layers collide (all of them by default).
class LayerSettings {
public:
    static constexpr int kCount = 32;

    LayerSettings();

    // -1 for a name no layer has.
    int NameToLayer(std::string_view name) const;
    // Empty for a layer without a name or out of range.
    std::string LayerToName(int layer) const;
    void SetLayerName(int layer, std::string name);

    void IgnoreLayerCollision(int a, int b, bool ignore);
    // Inline: Bullet asks it of every pair its broadphase finds.
    bool GetIgnoreLayerCollision(int a, int b) const {
        if (!Valid(a) || !Valid(b)) return false;
        return (collidesWith_[static_cast<std::size_t>(a)] & (std::uint32_t{1} << b)) == 0;
    }
    bool Collide(int a, int b) const { return !GetIgnoreLayerCollision(a, b); }

private:
    static bool Valid(int layer) { return layer >= 0 && layer < kCount; }

    std::array<std::string, kCount> names_;
    std::array<std::uint32_t, kCount> collidesWith_;  // bit b of entry a: layers a and b collide
};

}  // namespace engine
