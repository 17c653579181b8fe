// Sizes of downloads in Persian: "۰ بایت", "۱.۵ کیلوبایت", ...
import { toPersianDigits } from "../../data/format/digits";

const UNITS = ["بایت", "کیلوبایت", "مگابایت", "گیگابایت"] as const;

export function formatByteSize(bytes: number): string {
  if (!Number.isFinite(bytes) || bytes <= 0) return `${toPersianDigits("0")} ${UNITS[0]}`;
  const unit = Math.min(UNITS.length - 1, Math.floor(Math.log(bytes) / Math.log(1024)));
  const value = Number((bytes / 1024 ** unit).toFixed(2));
  return `${toPersianDigits(String(value))} ${UNITS[unit]}`;
}
