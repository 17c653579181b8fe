// The next number the header and the number field show, asked again whenever the settings
// change; null until the first answer (the first database call of a page may take a moment).
import { useEffect, useState } from "react";
import { useInvoices, useSettings } from "../../data/context";
import { shownNextNumber } from "./nextNumber";

export function useNextInvoiceNumber(): string | null {
  const { settings } = useSettings();
  const { getNextInvoiceNumber } = useInvoices();
  const [shown, setShown] = useState<string | null>(null);

  useEffect(() => {
    let current = true;
    getNextInvoiceNumber(settings ?? {})
      .catch((err: unknown) => {
        console.error("Error computing next invoice number:", err);
        return "";
      })
      .then((answer) => {
        if (current) setShown(shownNextNumber(answer ?? "", settings));
      });
    return () => {
      current = false;
    };
  }, [settings, getNextInvoiceNumber]);

  return shown;
}
