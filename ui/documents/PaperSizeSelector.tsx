// The paper choice of the print pages: two plain sizes and two thermal rolls.
import { Select, SelectContent, SelectGroup, SelectItem, SelectLabel, SelectTrigger, SelectValue } from "../shell/ui/Select";

export type PaperSize = "A4" | "A5" | "80mm" | "58mm";

export const PAPER_GROUPS: readonly { label: string; sizes: readonly PaperSize[] }[] = Object.freeze([
  { label: "کاغذ معمولی", sizes: ["A4", "A5"] },
  { label: "پرینتر حرارتی", sizes: ["80mm", "58mm"] },
]);

export interface PaperSizeSelectorProps {
  paperSize: PaperSize | string;
  setPaperSize: (size: PaperSize) => void;
  disabled?: boolean;
  className?: string;
}

export function PaperSizeSelector({ paperSize, setPaperSize, disabled, className }: PaperSizeSelectorProps) {
  return (
    <Select dir="rtl" value={paperSize || undefined} onValueChange={(v) => setPaperSize(v as PaperSize)} disabled={disabled}>
      <SelectTrigger className={className} aria-label="اندازه کاغذ">
        <SelectValue placeholder="انتخاب اندازه کاغذ" />
      </SelectTrigger>
      <SelectContent>
        {PAPER_GROUPS.map((group) => (
          <SelectGroup key={group.label}>
            <SelectLabel>{group.label}</SelectLabel>
            {group.sizes.map((size) => (
              <SelectItem key={size} value={size}>
                {group.label} - {size}
              </SelectItem>
            ))}
          </SelectGroup>
        ))}
      </SelectContent>
    </Select>
  );
}
