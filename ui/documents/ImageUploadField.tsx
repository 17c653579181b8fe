// Picking an image (logo, stamp, receipt, cheque): the system file dialog, a copy into the
// uploads folder, and a preview of the stored image.
import { ImagePlus, RefreshCw, Trash2 } from "lucide-react";
import { useEffect, useState } from "react";
import { toast } from "sonner";
import { useFileUpload } from "../data/uploads";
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
}: ImageUploadFieldProps) {
  const { openFileDialog, uploadFile, getFilePreviewFromPath, revokePreview, isUploading } = useFileUpload();
  const [preview, setPreview] = useState<string | null>(null);
  const [loading, setLoading] = useState(false);
  const busy = disabled || isUploading;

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
      const [path] = await openFileDialog({ multiple: false, filters: IMAGE_FILTER });
      if (!path) return;
      const result = await uploadFile(path);
      if (!result?.internalPath) {
        toast.error("خطا در ذخیره تصویر");
        return;
      }
      onChange(result.internalPath);
    } catch (err) {
      console.error("Error saving image:", err);
      toast.error("خطا در ذخیره تصویر");
    }
  };

  return (
    <div className="grid gap-2" role="group" aria-labelledby={`${id}-label`}>
      <Label id={`${id}-label`}>{label}</Label>
      {value ? (
        <div className="flex items-center gap-3 rounded-lg border bg-muted/40 p-2">
          <div className="grid size-16 shrink-0 place-items-center overflow-hidden rounded-md border bg-card">
            {preview ? (
              <img src={preview} alt={label} className="size-full object-contain" />
            ) : (
              <span className="px-1 text-center text-[10px] text-muted-foreground">{loading ? "در حال بارگذاری…" : ""}</span>
            )}
          </div>
          <span className="min-w-0 flex-1 truncate text-sm" dir="ltr">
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
            انتخاب تصویر
          </Button>
          <p className="text-xs text-muted-foreground">{hint}</p>
        </div>
      )}
    </div>
  );
}
