// The supplier bank details a purchase carries: filled from the supplier's profile when a
// supplier is chosen, or typed by hand.
import { Landmark, PencilLine, Trash2 } from "lucide-react";
import { useEffect, useId, useRef, useState } from "react";
import { useSuppliers } from "../../data/context";
import type { PurchaseBankDetails } from "../../data/purchases";
import { Button } from "../../shell/ui/Button";
import { Card, CardContent, CardHeader, CardTitle } from "../../shell/ui/Card";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { type BankField, bankDetailsOfSupplier, emptyBankDetails, hasBankDetails } from "./bankDetails";
import { BANK_BLOCK_TEXTS as T } from "./texts";

export interface SupplierBankDetailsFieldsProps {
  bankDetails: PurchaseBankDetails | null;
  onChange: (details: PurchaseBankDetails | null) => void;
  supplierId: string;
  /** On the edit page the purchase's own details stand until another supplier is chosen. */
  keepStored?: boolean;
}

const FIELDS: readonly { key: BankField; label: string; placeholder?: string; ltr?: boolean }[] = [
  { key: "holderName", label: T.holderName, placeholder: T.holderPlaceholder },
  { key: "bankName", label: T.bankName, placeholder: T.bankPlaceholder },
  { key: "account", label: T.account, ltr: true },
  { key: "card", label: T.card, placeholder: T.cardPlaceholder, ltr: true },
  { key: "iban", label: T.iban, placeholder: T.ibanPlaceholder, ltr: true },
];

export function SupplierBankDetailsFields({ bankDetails, onChange, supplierId, keepStored = false }: SupplierBankDetailsFieldsProps) {
  const { getSupplierById } = useSuppliers();
  const id = useId();
  const [manual, setManual] = useState(false);
  const [fromProfile, setFromProfile] = useState(false);
  // The supplier whose details the block holds; the edit page starts with the stored supplier's.
  const shownFor = useRef<string | null>(keepStored ? supplierId : null);
  const valueRef = useRef(bankDetails);
  valueRef.current = bankDetails;
  const changeRef = useRef(onChange);
  changeRef.current = onChange;

  // The edit page's stored supplier is never read over the purchase's own details.
  const keptFor = useRef<string | null>(keepStored ? supplierId : null);

  useEffect(() => {
    if (keptFor.current !== null && keptFor.current === supplierId) return;
    keptFor.current = null;
    if (shownFor.current !== supplierId) {
      shownFor.current = supplierId;
      setFromProfile(false);
      changeRef.current(null);
      valueRef.current = null;
    }
    if (!supplierId) return;
    let current = true;
    getSupplierById(supplierId)
      .then((supplier) => {
        const details = bankDetailsOfSupplier(supplier);
        // Only an untouched block for this same supplier takes the profile's details.
        if (!current || !details || hasBankDetails(valueRef.current)) return;
        changeRef.current(details);
        setFromProfile(true);
      })
      .catch((err: unknown) => console.error("Error loading supplier:", err));
    return () => {
      current = false;
    };
  }, [supplierId, getSupplierById]);

  const present = hasBankDetails(bankDetails);
  const editing = present || manual;
  const setField = (key: BankField, value: string) => {
    setFromProfile(false);
    onChange({ ...(bankDetails ?? emptyBankDetails()), [key]: value });
  };

  return (
    <Card data-testid="supplier-bank-details">
      <CardHeader>
        <CardTitle className="flex items-center gap-2">
          <Landmark aria-hidden="true" className="size-4" />
          {T.title}
        </CardTitle>
      </CardHeader>
      <CardContent className="grid gap-3">
        {fromProfile && present && !manual && (
          <p className="rounded-md bg-primary/10 p-2 text-sm text-primary" data-testid="bank-from-profile">
            {T.fromProfile}
          </p>
        )}
        {editing ? (
          <>
            <div className="grid gap-3 sm:grid-cols-2">
              {FIELDS.map((field) => (
                <div key={field.key} className="grid gap-1.5">
                  <Label htmlFor={`${id}-${field.key}`}>{field.label}</Label>
                  <Input
                    id={`${id}-${field.key}`}
                    name={`bank-${field.key}`}
                    value={bankDetails?.[field.key] ?? ""}
                    placeholder={field.placeholder}
                    dir={field.ltr ? "ltr" : undefined}
                    className={field.ltr ? "text-end" : undefined}
                    autoComplete="off"
                    onChange={(e) => setField(field.key, e.target.value)}
                  />
                </div>
              ))}
            </div>
            {present && (
              <Button
                variant="outline"
                className="justify-self-start"
                onClick={() => {
                  onChange(null);
                  setManual(false);
                  setFromProfile(false);
                }}
              >
                <Trash2 aria-hidden="true" />
                {T.remove}
              </Button>
            )}
          </>
        ) : (
          <Button variant="outline" className="justify-self-start" onClick={() => setManual(true)}>
            <PencilLine aria-hidden="true" />
            {T.manual}
          </Button>
        )}
      </CardContent>
    </Card>
  );
}
