// The drawn signature: a white 300 x 150 pad, trimmed to what was drawn and stored as
// "signature.png" through the upload. The field only changes the path; the screen that saves
// decides about the old file.
import { Eraser, Save, Trash2 } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import SignaturePad from "signature_pad";
import { toast } from "sonner";
import { useFileUpload } from "../../data/uploads";
import { Button } from "../../shell/ui/Button";
import { Label } from "../../shell/ui/Label";
import { drawnBounds } from "./signatureTrim";
import { useSaveGuard } from "../../shell/ui/useSaveGuard";

export const SIGNATURE_WIDTH = 300;
export const SIGNATURE_HEIGHT = 150;

export interface SignaturePadFieldProps {
  /** The stored path ("uploads/<name>") or empty text. */
  value: string;
  onChange: (path: string) => void;
  disabled?: boolean;
  id?: string;
}

/** The drawing cut to its box, as a PNG file. */
function trimmedSignature(canvas: HTMLCanvasElement): Promise<File | null> {
  const context = canvas.getContext("2d");
  if (!context) return Promise.resolve(null);
  const pixels = context.getImageData(0, 0, canvas.width, canvas.height);
  const box = drawnBounds(pixels.data, canvas.width, canvas.height);
  if (!box) return Promise.resolve(null);
  const cut = document.createElement("canvas");
  cut.width = box.width;
  cut.height = box.height;
  cut.getContext("2d")?.putImageData(context.getImageData(box.x, box.y, box.width, box.height), 0, 0);
  return new Promise((resolve) =>
    cut.toBlob((blob) => resolve(blob ? new File([blob], "signature.png", { type: "image/png" }) : null), "image/png"),
  );
}

export function SignaturePadField({ value, onChange, disabled, id = "business-signature" }: SignaturePadFieldProps) {
  const canvasRef = useRef<HTMLCanvasElement>(null);
  const padRef = useRef<SignaturePad | null>(null);
  const { uploadFile, getFilePreviewFromPath, revokePreview } = useFileUpload();
  const [preview, setPreview] = useState<string | null>(null);
  const [saving, setSaving, claimSaving] = useSaveGuard();

  useEffect(() => {
    const canvas = canvasRef.current;
    if (!canvas) return;
    // One canvas pixel per CSS pixel: the stored image is the pad's own size.
    canvas.width = SIGNATURE_WIDTH;
    canvas.height = SIGNATURE_HEIGHT;
    const pad = new SignaturePad(canvas, {
      backgroundColor: "rgb(255, 255, 255)",
      penColor: "rgb(0, 0, 0)",
      minWidth: 1,
      maxWidth: 2,
    });
    padRef.current = pad;
    return () => {
      pad.off();
      padRef.current = null;
    };
  }, []);

  useEffect(() => {
    if (disabled) padRef.current?.off();
    else padRef.current?.on();
  }, [disabled]);

  useEffect(() => {
    setPreview(null);
    if (!value) return;
    let current = true;
    let address: string | null = null;
    void getFilePreviewFromPath(value).then((made) => {
      address = made;
      if (current) setPreview(made);
      else if (made) revokePreview(made);
    });
    return () => {
      current = false;
      if (address) revokePreview(address);
    };
  }, [value, getFilePreviewFromPath, revokePreview]);

  const clear = () => padRef.current?.clear();

  const save = async () => {
    const pad = padRef.current;
    const canvas = canvasRef.current;
    if (!pad || !canvas || pad.isEmpty()) {
      toast.error("لطفا ابتدا امضا را بکشید");
      return;
    }
    if (!claimSaving()) return;
    try {
      const file = await trimmedSignature(canvas);
      if (!file) {
        toast.error("لطفا ابتدا امضا را بکشید");
        return;
      }
      const result = await uploadFile(file);
      if (!result?.internalPath) throw new Error("the signature was not copied");
      onChange(result.internalPath);
      pad.clear();
      toast.success("امضا با موفقیت ذخیره شد");
    } catch (err) {
      console.error("Error saving signature:", err);
      toast.error("خطا در ذخیره امضا");
    } finally {
      setSaving(false);
    }
  };

  return (
    <div className="grid gap-2" role="group" aria-labelledby={`${id}-label`}>
      <Label id={`${id}-label`}>امضای دیجیتال</Label>
      {value ? (
        <div className="flex items-center gap-3 rounded-lg border bg-muted/40 p-2" data-stored-signature="">
          <div className="grid h-16 w-32 shrink-0 place-items-center overflow-hidden rounded-md border bg-white">
            {preview ? <img src={preview} alt="امضای دیجیتال" className="size-full object-contain" /> : null}
          </div>
          <span className="min-w-0 flex-1 truncate text-sm" dir="ltr">
            {value.slice(value.lastIndexOf("/") + 1)}
          </span>
          <Button
            variant="ghost"
            size="icon-sm"
            title="حذف امضا"
            aria-label="حذف امضا"
            className="text-destructive"
            disabled={disabled || saving}
            onClick={() => onChange("")}
          >
            <Trash2 aria-hidden="true" />
          </Button>
        </div>
      ) : null}
      <div className={value ? "hidden" : "grid gap-2"}>
        <canvas
          ref={canvasRef}
          id={id}
          data-signature-pad=""
          aria-label="کادر امضا"
          width={SIGNATURE_WIDTH}
          height={SIGNATURE_HEIGHT}
          className="touch-none rounded-md border bg-white"
          style={{ width: SIGNATURE_WIDTH, height: SIGNATURE_HEIGHT }}
        />
        <p className="text-xs text-muted-foreground">با موس یا انگشت امضای خود را در کادر بالا بکشید</p>
        <div className="flex gap-2">
          <Button variant="outline" size="sm" disabled={disabled || saving} onClick={clear}>
            <Eraser aria-hidden="true" />
            پاک کردن
          </Button>
          <Button size="sm" busy={saving} disabled={disabled} onClick={save}>
            <Save aria-hidden="true" />
            {saving ? "در حال ذخیره امضا..." : "ذخیره امضا"}
          </Button>
        </div>
      </div>
    </div>
  );
}
