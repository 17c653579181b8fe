// A button that shows an uploaded image (a stored "uploads/…" path) in a dialog.
import { ImageIcon } from "lucide-react";
import { useEffect, useState } from "react";
import { useFileUpload } from "../../data/uploads";
import { Button } from "../../shell/ui/Button";
import { Dialog, DialogContent, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { Tooltip } from "../../shell/ui/Tooltip";

export function StoredImageButton({ path, label, loadingText }: { path: string; label: string; loadingText: string }) {
  const { getFilePreviewFromPath, revokePreview } = useFileUpload();
  const [open, setOpen] = useState(false);
  const [address, setAddress] = useState<string | null>(null);

  useEffect(() => {
    if (!open) return;
    let current = true;
    let made: string | null = null;
    setAddress(null);
    void getFilePreviewFromPath(path).then((url) => {
      made = url;
      if (current) setAddress(url);
      else if (url) revokePreview(url);
    });
    return () => {
      current = false;
      if (made) revokePreview(made);
    };
  }, [open, path, getFilePreviewFromPath, revokePreview]);

  return (
    <>
      <Tooltip content={label}>
        <Button size="icon-sm" variant="ghost" aria-label={label} onClick={() => setOpen(true)}>
          <ImageIcon aria-hidden="true" />
        </Button>
      </Tooltip>
      <Dialog open={open} onOpenChange={setOpen}>
        <DialogContent className="max-w-3xl">
          <DialogHeader>
            <DialogTitle>{label}</DialogTitle>
          </DialogHeader>
          {address ? (
            <img src={address} alt={label} className="mx-auto max-h-[70vh] rounded-md object-contain" />
          ) : (
            <p className="text-center text-sm text-muted-foreground">{loadingText}</p>
          )}
        </DialogContent>
      </Dialog>
    </>
  );
}
