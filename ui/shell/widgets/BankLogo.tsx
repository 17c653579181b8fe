// A small badge for an Iranian bank: the bank's initial on the bank's own colour. A bank
// name the lookup does not know draws nothing.
import { getIranBankId, UNKNOWN_BANK_ID } from "../../data/format/banks";

interface BankMark {
  initial: string;
  colour: string;
}

// Bank colours are the banks' own, like a logo: they do not follow the theme.
const BANK_MARKS: Readonly<Record<string, BankMark>> = Object.freeze({
  "ir-blu": { initial: "ب", colour: "#2563eb" },
  "ir-day": { initial: "د", colour: "#0f766e" },
  "ir-eghtesad-novin": { initial: "ا", colour: "#7c3aed" },
  "ir-gardeshgari": { initial: "گ", colour: "#b91c1c" },
  "ir-iranzamin": { initial: "ا", colour: "#6d28d9" },
  "ir-karafarin": { initial: "ک", colour: "#047857" },
  "ir-keshavarzi": { initial: "ک", colour: "#4d7c0f" },
  "ir-markazi": { initial: "م", colour: "#1e3a8a" },
  "ir-maskan": { initial: "م", colour: "#ea580c" },
  "ir-mehr": { initial: "م", colour: "#16a34a" },
  "ir-mellat": { initial: "م", colour: "#dc2626" },
  "ir-melli": { initial: "م", colour: "#0c4a6e" },
  "ir-parsian": { initial: "پ", colour: "#9f1239" },
  "ir-pasargad": { initial: "پ", colour: "#a16207" },
  "ir-post-bank": { initial: "پ", colour: "#15803d" },
  "ir-refah": { initial: "ر", colour: "#1d4ed8" },
  "ir-resalat": { initial: "ر", colour: "#0891b2" },
  "ir-saderat": { initial: "ص", colour: "#1e40af" },
  "ir-saman": { initial: "س", colour: "#0369a1" },
  "ir-sanat-madan": { initial: "ص", colour: "#334155" },
  "ir-sepah": { initial: "س", colour: "#b45309" },
  "ir-shahr": { initial: "ش", colour: "#be123c" },
  "ir-sina": { initial: "س", colour: "#0e7490" },
  "ir-tejarat": { initial: "ت", colour: "#1e3a8a" },
  "ir-tose-taawon": { initial: "ت", colour: "#0d9488" },
});

export interface BankLogoProps {
  persianBankName: string | null | undefined;
  size?: number;
  className?: string;
}

export function BankLogo({ persianBankName, size = 20, className }: BankLogoProps) {
  const id = getIranBankId(persianBankName);
  const mark = id === UNKNOWN_BANK_ID ? undefined : BANK_MARKS[id];
  if (!mark) return null;
  return (
    <span
      role="img"
      aria-label={persianBankName ?? undefined}
      title={persianBankName ?? undefined}
      data-bank-id={id}
      className={["inline-grid shrink-0 place-items-center rounded-full font-bold leading-none text-white select-none", className]
        .filter(Boolean)
        .join(" ")}
      style={{ width: size, height: size, backgroundColor: mark.colour, fontSize: Math.max(8, Math.round(size * 0.55)) }}
    >
      {mark.initial}
    </span>
  );
}
