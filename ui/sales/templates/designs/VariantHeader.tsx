// The variants' header: the business and its contacts, the logo, and the title box with the
// template's labels.
import type { CSSProperties } from "react";
import { SocialFooterIcons } from "../../../documents/sheet";
import { type ContactLabels, ContactList, contactListLines } from "../blocks/contacts";
import { Logo } from "../blocks/Logo";
import { TitleBox, type TitleBoxLabels } from "../blocks/TitleBox";
import type { ResolvedTemplateProps } from "../resolveTemplateProps";

export function VariantHeader({
  r,
  accent,
  titleLabels,
  titleStyle,
  contactLabels,
}: {
  r: ResolvedTemplateProps;
  accent: string;
  titleLabels: TitleBoxLabels;
  titleStyle?: CSSProperties;
  contactLabels?: ContactLabels;
}) {
  return (
    <div>
      <div style={{ display: "flex", justifyContent: "space-between", alignItems: "flex-start", gap: "2mm" }}>
        <div style={{ flex: 1 }}>
          <div style={{ fontSize: r.sizes.large, fontWeight: 700, color: accent }}>{r.company.companyName}</div>
          <ContactList lines={contactListLines(r.company, r.options, contactLabels)} fontSize={r.sizes.tiny + 1} />
        </div>
        <Logo logo={r.assets.logo} show={r.options.showLogo} size={r.options.logoSize} />
        <div style={{ flex: 1, display: "flex", justifyContent: "flex-end" }}>
          <TitleBox r={r} labels={titleLabels} style={titleStyle} />
        </div>
      </div>
      <SocialFooterIcons options={r.options} settings={r.settings} isA5={r.isA5} />
    </div>
  );
}
