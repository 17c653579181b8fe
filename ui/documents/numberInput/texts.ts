// The field's own message.
import { toPersianNumber } from "../../data/format";
import { MAX_WHOLE_DIGITS } from "./readTyped";

export const NUMBER_INPUT_TEXTS = {
  tooManyDigits: `عدد بزرگ‌تر از ${toPersianNumber(MAX_WHOLE_DIGITS)} رقم پذیرفته نمی‌شود؛ این رقم وارد نشد`,
} as const;
