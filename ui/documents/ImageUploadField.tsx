// Picking an image (logo, stamp, receipt, cheque): the system file dialog, a copy into the
// uploads folder, and a preview of the stored image.
import { Check, ImagePlus, RefreshCw, Trash2, X } from "lucide-react";
import { useEffect, useState } from "react";
import { toast } from "sonner";
import { createPreviewFromChosenPath, type DialogFilter, useFileUpload } from "../data/uploads";
import { Button } from "../shell/ui/Button";
import { Label } from "../shell/ui/Label";
import { Spinner } from "../shell/ui/Spinner";

export interface ImageUploadFieldProps {
  id: string;
  label: string;
  /** The stored path of an uploaded image ("uploads/<name>"), or empty text. */
  value: string;
  onChange: (path: string) => void;
  hint?: string;
  disabled?: boolean;
  /** The extensions the dialog offers (only what the upload takes is kept). */
  filters?: DialogFilter[];
  /** With a name, a chosen file is first shown with "انصراف" and "ذخیره <name>", and is
   * copied into the uploads only then. */
  confirmName?: string;
  /** The field's name in the log when saving fails ("logo", "stamp"). */
  logName?: string;
  /** The pick button's text. */
  pickLabel?: string;
}

interface PendingImage {
  path: string;
  preview: string | null;
}

const IMAGE_FILTER = [{ name: "Images", extensions: ["png", "jpg", "jpeg", "webp"] }];

const fileNameOf = (path: string): string => path.slice(path.lastIndexOf("/") + 1);

export function ImageUploadField({
  id,
  label,
  value,
  onChange,
  hint = "فرمت‌های مجاز: PNG, JPG, JPEG, WEBP",
  disabled,
  filters = IMAGE_FILTER,
  confirmName,
  logName = "image",
  pickLabel = "انتخاب تصویر",
}: ImageUploadFieldProps) {
  const { openFileDialog, uploadFile, getFilePreviewFromPath, revokePreview, isUploading, lastRefusal } = useFileUpload();
  // The reason goes with the message when the file itself was refused (not an image).
  const failed = (title: string) => {
    const reason = lastRefusal();
    toast.error(title, reason ? { description: reason } : undefined);
  };
  const [preview, setPreview] = useState<string | null>(null);
  const [loading, setLoading] = useState(false);
  const [pending, setPending] = useState<PendingImage | null>(null);
  const busy = disabled || isUploading;

  // A chosen file's preview address lives as long as the choice.
  useEffect(() => {
    const address = pending?.preview;
    return () => {
      if (address) URL.revokeObjectURL(address);
    };
  }, [pending]);

  useEffect(() => {
    setPreview(null);
    if (!value) return;
    let current = true;
    let address: string | null = null;
    setLoading(true);
    void getFilePreviewFromPath(value)
      .then((made) => {
        address = made;
        if (current) setPreview(made);
        else if (made) revokePreview(made);
      })
      .finally(() => {
        if (current) setLoading(false);
      });
    return () => {
      current = false;
      if (address) revokePreview(address);
    };
  }, [value, getFilePreviewFromPath, revokePreview]);

  const choose = async () => {
    try {
      const [path] = await openFileDialog({ multiple: false, filters });
      if (!path) return;
      if (confirmName !== undefined) {
        const made = await createPreviewFromChosenPath(path).catch((err: unknown) => {
          console.error("Error creating preview from path:", err);
          return null;
        });
        setPending({ path, preview: made });
        return;
      }
      const result = await uploadFile(path);
      if (!result?.internalPath) {
        failed("خطا در ذخیره تصویر");
        return;
      }
      onChange(result.internalPath);
    } catch (err) {
      console.error("Error saving image:", err);
      toast.error("خطا در ذخیره تصویر");
    }
  };

  const savePending = async () => {
    if (!pending) return;
    try {
      const result = await uploadFile(pending.path);
      if (!result?.internalPath) {
        failed("خطا در ذخیره فایل");
        return;
      }
      onChange(result.internalPath);
      setPending(null);
      toast.success("فایل با موفقیت ذخیره شد");
    } catch (err) {
      console.error(`Error saving ${logName}:`, err);
      toast.error("خطا در ذخیره فایل");
    }
  };

  return (
    <div className="grid min-w-0 gap-2" role="group" aria-labelledby={`${id}-label`}>
      <Label id={`${id}-label`}>{label}</Label>
      {pending ? (
        <div className="flex flex-wrap items-center gap-3 rounded-lg border border-primary/40 bg-primary/5 p-2" data-pending-image="">
          <div className="grid size-16 shrink-0 place-items-center overflow-hidden rounded-md border bg-card">
            {pending.preview ? <img src={pending.preview} alt={label} className="size-full object-contain" /> : null}
          </div>
          <span className="w-0 min-w-0 flex-1 truncate text-sm" dir="ltr">
            {fileNameOf(pending.path.replace(/\\/g, "/"))}
          </span>
          <Button variant="ghost" size="sm" disabled={isUploading} onClick={() => setPending(null)}>
            <X aria-hidden="true" />
            انصراف
          </Button>
          <Button size="sm" busy={isUploading} disabled={busy} onClick={savePending}>
            <Check aria-hidden="true" />
            {`ذخیره ${confirmName ?? ""}`}
          </Button>
        </div>
      ) : value ? (
        <div className="flex items-center gap-3 rounded-lg border bg-muted/40 p-2">
          <div className="grid size-16 shrink-0 place-items-center overflow-hidden rounded-md border bg-card">
            {preview ? (
              <img src={preview} alt={label} className="size-full object-contain" />
            ) : (
              <span className="px-1 text-center text-[10px] text-muted-foreground">{loading ? "در حال بارگذاری…" : ""}</span>
            )}
          </div>
          <span className="w-0 min-w-0 flex-1 truncate text-sm" dir="ltr">
            {fileNameOf(value)}
          </span>
          <Button id={id} variant="outline" size="sm" disabled={busy} onClick={choose}>
            {isUploading ? <Spinner /> : <RefreshCw aria-hidden="true" />}
            تغییر
          </Button>
          <Button
            variant="ghost"
            size="icon-sm"
            title="حذف تصویر"
            aria-label="حذف تصویر"
            className="text-destructive"
            disabled={busy}
            onClick={() => onChange("")}
          >
            <Trash2 aria-hidden="true" />
          </Button>
        </div>
      ) : (
        <div className="grid gap-1">
          <Button id={id} variant="outline" className="w-fit" disabled={busy} onClick={choose}>
            {isUploading ? <Spinner /> : <ImagePlus aria-hidden="true" />}
            {pickLabel}
          </Button>
          <p className="text-xs text-muted-foreground">{hint}</p>
        </div>
      )}
    </div>
  );
}
