// The picture stored with a cheque, read from the uploads when the dialog opens.
import { useEffect, useState } from "react";
import { createPreviewFromPath } from "../../data/uploads";
import { Dialog, DialogContent, DialogHeader, DialogTitle } from "../../shell/ui/Dialog";
import { PICTURE_TEXTS as T } from "./texts";

export interface ChequePictureDialogProps {
  /** The stored path of the picture; null keeps the dialog closed. */
  image: string | null;
  onClose: () => void;
}

export function ChequePictureDialog({ image, onClose }: ChequePictureDialogProps) {
  const [state, setState] = useState<{ address: string | null; failed: boolean }>({ address: null, failed: false });

  useEffect(() => {
    setState({ address: null, failed: false });
    if (!image) return;
    let current = true;
    let made: string | null = null;
    createPreviewFromPath(image)
      .then((address) => {
        made = address;
        if (current) setState({ address, failed: false });
        else URL.revokeObjectURL(address);
      })
      .catch((err) => {
        console.error("Error reading cheque picture:", err);
        if (current) setState({ address: null, failed: true });
      });
    return () => {
      current = false;
      if (made) URL.revokeObjectURL(made);
    };
  }, [image]);

  return (
    <Dialog
      open={image !== null}
      onOpenChange={(open) => {
        if (!open) onClose();
      }}
    >
      <DialogContent className="max-w-2xl" data-testid="cheque-picture-dialog">
        <DialogHeader>
          <DialogTitle>{T.action}</DialogTitle>
        </DialogHeader>
        <div className="grid min-h-48 place-items-center">
          {state.address ? (
            <img src={state.address} alt={T.action} className="max-h-[70vh] max-w-full object-contain" data-testid="cheque-picture" />
          ) : (
            <p className="text-sm text-muted-foreground">{state.failed ? T.failed : T.loading}</p>
          )}
        </div>
      </DialogContent>
    </Dialog>
  );
}
