// The row of the business's social networks under a printed footer: icon and handle, left to
// right. A network without a handle is left out, and with none left no row is drawn.
import { toPersianDigits } from "../../data/format";
import { socialHandle } from "./footerItems";
import { type SocialDisplayOptions, SOCIAL_ROW } from "./socialNetworks";
import type { SheetCompany } from "./sheetTypes";

export interface SocialFooterIconsProps {
  options: SocialDisplayOptions;
  settings: SheetCompany | null | undefined;
  isA5: boolean;
  color?: string;
}

export function SocialFooterIcons({ options, settings, isA5, color }: SocialFooterIconsProps) {
  if (!options.showSocial || !settings) return null;
  const shown = SOCIAL_ROW.flatMap((mark) => {
    if (!options[mark.displaySwitch]) return [];
    const handle = socialHandle(settings, mark.key);
    if (!handle) return [];
    return [{ ...mark, handle: mark.key === "whatsapp" ? toPersianDigits(handle) : handle }];
  });
  if (shown.length === 0) return null;
  return (
    <div
      dir="ltr"
      data-testid="social-row"
      style={{
        display: "flex",
        flexWrap: "wrap",
        justifyContent: "center",
        alignItems: "center",
        columnGap: "4mm",
        rowGap: "1mm",
        fontSize: isA5 ? "10px" : "12px",
        color,
      }}
    >
      {shown.map((mark) => (
        <span key={mark.key} data-social={mark.key} style={{ display: "inline-flex", alignItems: "center", gap: "4px" }}>
          <img src={mark.icon} alt="" width={12} height={12} style={{ width: 12, height: 12, display: "block" }} />
          <span dir="ltr">{mark.handle}</span>
        </span>
      ))}
    </div>
  );
}
