// What the sheets' options panels share as plain rules: a numeric option's range, how a control
// stands, and the colour a colour input can hold.

export interface NumberRange {
  min: number;
  max: number;
  step: number;
}

/** How a panel control stands: whether it can be used, and the line under it. */
export interface ControlState {
  disabled: boolean;
  hint?: string;
}

const HEX_COLOUR = /^#[0-9a-fA-F]{6}$/;

/** A colour input holds only #rrggbb; any other stored colour shows as black there. */
export function colourInputValue(colour: string): string {
  return HEX_COLOUR.test(colour) ? colour : "#000000";
}
