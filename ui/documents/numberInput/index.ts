// The text rules of the number entry field, kept apart from the component so they can be
// checked directly.
export { plainNumberText, shiftDecimalPoint, shortestDecimalText } from "./decimalText";
export { latinNumberChars } from "./digitText";
export { displayNumberText, type NumberFieldValue } from "./displayForm";
export { exceedsWholeDigits, isUnfinishedNumber, MAX_WHOLE_DIGITS, readTypedNumber } from "./readTyped";
export { caretAfterRedraw, deleteBeyondSeparator } from "./caret";
export { scaleNumberAtCaret, type ScaledText, type ScaleKey } from "./scaleKeys";
export { allowsNegative, boundNumber, decideKey, type KeyDecision, type KeyPress } from "./keys";
export { settleNumberText } from "./settle";
export { NUMBER_INPUT_TEXTS } from "./texts";
