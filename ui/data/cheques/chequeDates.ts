// The date number (y*10000 + m*100 + d) of a cheque's date column in SQL, for the register's
// order. A date written as the date field writes it (four, two and two digits of any script)
// is read digit by digit; anything else goes through the general reader; no date gives 0.
import { sqlDateNumber } from "../db/sqlDateNumber";

type DateColumn = "dueDate" | "date";

const ANY_DIGIT = "[0-9\u0660-\u0669\u06f0-\u06f9]";
const SHAPE_GLOB = `${ANY_DIGIT.repeat(4)}[/-]${ANY_DIGIT.repeat(2)}[/-]${ANY_DIGIT.repeat(2)}`;
// The digits of the three scripts all carry their value in the low four bits of their code.
const WEIGHTS: readonly [number, number][] = [
  [1, 10000000],
  [2, 1000000],
  [3, 100000],
  [4, 10000],
  [6, 1000],
  [7, 100],
  [9, 10],
  [10, 1],
];

export function chequeDateNumber(column: DateColumn): string {
  if (column !== "dueDate" && column !== "date") throw new Error(`not a cheque date column: ${String(column)}`);
  const digits = WEIGHTS.map(([pos, weight]) => `(unicode(substr(${column}, ${pos}, 1)) % 16) * ${weight}`).join(" + ");
  return `(CASE WHEN ${column} IS NULL OR ${column} = '' THEN 0 WHEN ${column} GLOB '${SHAPE_GLOB}' THEN ${digits} ELSE ${sqlDateNumber(column)} END)`;
}
