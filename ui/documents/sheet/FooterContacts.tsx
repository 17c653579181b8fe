// The footer of a sheet: the business's contact items, its social networks and the credit
// line. Nothing is drawn when none of them has anything to show.
import { Globe, IdCard, Mail, Mailbox, MapPin, Phone, PhoneCall, Smartphone, type LucideIcon } from "lucide-react";
import type { CSSProperties, ReactNode } from "react";
import { SIDE_PADDING, withAlpha } from "./colors";
import { CreditText } from "./FooterCreditLine";
import { footerContactItems, footerSocialKeys, type FooterItem } from "./footerItems";
import type { SheetFrameOptions } from "./sheetOptions";
import type { SheetCompany, SheetMeta } from "./sheetTypes";
import { SocialFooterIcons } from "./SocialFooterIcons";
import { socialDisplayFor } from "./socialNetworks";
import { SHEET_TEXTS } from "./texts";
import type { FooterFieldKey } from "./vocabulary";

const ITEM_ICONS: Readonly<Record<FooterFieldKey, LucideIcon>> = {
  showAddress: MapPin,
  showPhone: Smartphone,
  showSecondPhone: Phone,
  showLocalPhone: PhoneCall,
  showEmail: Mail,
  showWebsite: Globe,
  showPostalCode: Mailbox,
  showNationalCode: IdCard,
};

const SHEET_CREDIT = { before: SHEET_TEXTS.sheetCreditBefore, after: SHEET_TEXTS.sheetCreditAfter };

export interface FooterContactsProps {
  options: SheetFrameOptions;
  company: SheetCompany;
  meta: SheetMeta;
  onColor: boolean;
  /** Drawn above the contacts (a design's rule, arc or strip). */
  rule?: ReactNode;
  style?: CSSProperties;
}

function ContactItem({ item, options, onColor }: { item: FooterItem; options: SheetFrameOptions; onColor: boolean }) {
  const Icon = item.key === "footerText" ? null : ITEM_ICONS[item.key];
  return (
    <span data-footer-item={item.key} style={{ display: "inline-flex", alignItems: "center", gap: "1.2mm" }}>
      {Icon ? (
        <span
          style={{
            width: "3.4mm",
            height: "3.4mm",
            borderRadius: "50%",
            display: "inline-flex",
            alignItems: "center",
            justifyContent: "center",
            flexShrink: 0,
            background: onColor ? "#FFFFFF" : options.brandColor,
            color: onColor ? options.brandColor : "#FFFFFF",
          }}
        >
          <Icon style={{ width: "2.2mm", height: "2.2mm" }} strokeWidth={2.4} aria-hidden />
        </span>
      ) : null}
      <span>{item.text}</span>
    </span>
  );
}

export function FooterContacts({ options, company, meta, onColor, rule, style }: FooterContactsProps) {
  const items = footerContactItems(options.footer, company, meta);
  const networks = footerSocialKeys(options.footer, company);
  if (items.length === 0 && networks.length === 0 && !options.showVornaFooter) return null;
  const textColor = onColor ? "#FFFFFF" : options.footerTextColor;
  const creditColor = onColor ? "rgba(255, 255, 255, 0.75)" : withAlpha(options.footerTextColor, "B3");
  return (
    <div data-testid="sheet-footer" style={{ position: "relative" }}>
      {rule}
      <div
        style={{
          paddingLeft: SIDE_PADDING,
          paddingRight: SIDE_PADDING,
          paddingBottom: "3mm",
          boxSizing: "border-box",
          color: textColor,
          display: "flex",
          flexDirection: "column",
          alignItems: "center",
          gap: "1.5mm",
          ...style,
        }}
      >
        {items.length > 0 ? (
          <div
            data-testid="sheet-contacts"
            style={{ display: "flex", flexWrap: "wrap", justifyContent: "center", columnGap: "5mm", rowGap: "1.2mm", fontSize: "7.5pt" }}
          >
            {items.map((item) => (
              <ContactItem key={item.key} item={item} options={options} onColor={onColor} />
            ))}
          </div>
        ) : null}
        <SocialFooterIcons options={socialDisplayFor(networks)} settings={company} isA5 color={textColor} />
        {options.showVornaFooter ? (
          <div data-testid="sheet-credit" style={{ fontSize: "7pt", color: creditColor, textAlign: "center" }}>
            <CreditText format={SHEET_CREDIT} />
          </div>
        ) : null}
      </div>
    </div>
  );
}
