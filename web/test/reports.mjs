// Comparing two reports of the same run: what depends on the machine (timings, paths) is left out.
const machineKeys = new Set(['wall_seconds', 'resources', 'physics_ms_per_step']);

export function comparableReport(report) {
  return JSON.parse(JSON.stringify(report, (key, value) => (machineKeys.has(key) ? undefined : value)));
}

// The path of the first value that differs, with both values, or null when none does.
export function firstDifference(a, b, path = 'report') {
  if (typeof a !== 'object' || typeof b !== 'object' || a === null || b === null) {
    return Object.is(a, b) ? null : `${path}: ${JSON.stringify(a)} against ${JSON.stringify(b)}`;
  }
  const keys = [...new Set([...Object.keys(a), ...Object.keys(b)])];
  for (const key of keys) {
    const difference = firstDifference(a[key], b[key], Array.isArray(a) ? `${path}[${key}]` : `${path}.${key}`);
    if (difference) return difference;
  }
  return null;
}
