// What a key does on a day of the open calendar. The grid runs right to left in a right-to-left
// calendar, so the left arrow goes to the next day there.
export type DayKeyAction = { kind: "move"; unit: "day" | "month"; by: number } | { kind: "pick" } | null;

export function dayKeyAction(key: string, rightToLeft: boolean): DayKeyAction {
  switch (key) {
    case "ArrowLeft":
      return { kind: "move", unit: "day", by: rightToLeft ? 1 : -1 };
    case "ArrowRight":
      return { kind: "move", unit: "day", by: rightToLeft ? -1 : 1 };
    case "ArrowUp":
      return { kind: "move", unit: "day", by: -7 };
    case "ArrowDown":
      return { kind: "move", unit: "day", by: 7 };
    case "PageUp":
      return { kind: "move", unit: "month", by: -1 };
    case "PageDown":
      return { kind: "move", unit: "month", by: 1 };
    case "Enter":
    case " ":
      return { kind: "pick" };
    default:
      return null;
  }
}

/** The key a day is found by in the calendar: "Y/M/D" in Latin digits, unpadded. */
export function dayKey(year: number, month: number, day: number): string {
  return `${year}/${month}/${day}`;
}
