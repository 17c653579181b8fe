// A report reads the same few hundred sale days for thousands of lines or day groups: each
// date is turned into its day count once per report.

/** `read` with a memory of the dates it has already answered (null answers included). */
export function dayMemory<K>(read: (date: K) => number | null): (date: K) => number | null {
  const days = new Map<K, number | null>();
  return (date) => {
    let day = days.get(date);
    if (day === undefined) {
      day = read(date);
      days.set(date, day);
    }
    return day;
  };
}
