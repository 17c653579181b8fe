// The logo and stamp fields: pick an image, look at it, then copy it into the uploads with
// "ذخیره". The field only changes the path; the screen that saves decides about old files.
import { ImageUploadField } from "../../documents/ImageUploadField";

export type BusinessImageKind = "logo" | "stamp";

const LABELS: Readonly<Record<BusinessImageKind, string>> = Object.freeze({
  logo: "لوگوی کسب و کار",
  stamp: "مهر کسب و کار",
});

/** What the dialog offers: SVG is left out, since an SVG file can carry script. */
export const BUSINESS_IMAGE_FILTERS = [{ name: "Images", extensions: ["png", "jpg", "jpeg", "gif"] }];

export const BUSINESS_IMAGE_HINT = "فرمت‌های مجاز: PNG, JPG, GIF";

export interface BusinessImageFieldProps {
  kind: BusinessImageKind;
  /** The stored path ("uploads/<name>") or empty text. */
  value: string;
  onChange: (path: string) => void;
  disabled?: boolean;
  id?: string;
}

export function BusinessImageField({ kind, value, onChange, disabled, id }: BusinessImageFieldProps) {
  const label = LABELS[kind];
  return (
    <ImageUploadField
      id={id ?? `business-${kind}`}
      label={label}
      value={value}
      onChange={onChange}
      disabled={disabled}
      filters={BUSINESS_IMAGE_FILTERS}
      hint={BUSINESS_IMAGE_HINT}
      confirmName={label}
      logName={kind}
      pickLabel="انتخاب از فایل‌سیستم"
    />
  );
}
