// The other item that already holds a barcode, asked 250 ms after the barcode last changed; an
// answer for an older barcode is dropped.
import { useEffect, useState } from "react";
import { findItemByBarcode, normalizeItemBarcode, type Item } from "../../data/catalogue";

export const CONFLICT_DELAY_MS = 250;

export function useBarcodeConflict(barcode: string, ownId: string | null): Item | null {
  const wanted = normalizeItemBarcode(barcode);
  const [found, setFound] = useState<{ barcode: string; item: Item } | null>(null);

  useEffect(() => {
    if (wanted === "") return;
    let current = true;
    const timer = setTimeout(() => {
      findItemByBarcode(wanted, ownId).then(
        (item) => {
          if (current) setFound(item ? { barcode: wanted, item } : null);
        },
        (error: unknown) => console.error("Barcode lookup failed:", error),
      );
    }, CONFLICT_DELAY_MS);
    return () => {
      current = false;
      clearTimeout(timer);
    };
  }, [wanted, ownId]);

  // A result only stands for the barcode it was asked for.
  return found && found.barcode === wanted ? found.item : null;
}
