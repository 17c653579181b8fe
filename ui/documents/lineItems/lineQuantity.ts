// Quantities of the lines as numbers: the editor keeps what the field typed (text), every rule
// reads it as a decimal number, 0 when it cannot be read.
import { readAmount } from "../../data/format";

export function lineQuantity(value: unknown): number {
  return readAmount(value);
}
