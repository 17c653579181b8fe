// The six designs of the sheets and the labels' extra plain one: each draws its header band,
// its footer and, for the side rail, a frame over the whole page.
import type { ComponentType, ReactNode } from "react";
import { toPersianDigits } from "../../data/format";
import { SIDE_PADDING } from "./colors";
import { ShapeBand, ShapeStroke, Strip } from "./bands";
import { FooterContacts } from "./FooterContacts";
import { CreditText } from "./FooterCreditLine";
import { HeaderRow } from "./HeaderRow";
import type { SheetFrameOptions } from "./sheetOptions";
import type { SheetAssets, SheetCompany, SheetMeta } from "./sheetTypes";
import { SHEET_TEXTS } from "./texts";
import { Dash } from "./Dash";

export interface DesignHeaderProps {
  options: SheetFrameOptions;
  company: SheetCompany;
  assets: SheetAssets;
  meta: SheetMeta;
}

export interface DesignFooterProps {
  options: SheetFrameOptions;
  company: SheetCompany;
  meta: SheetMeta;
}

export interface SheetDesign {
  name: string;
  headerOnColor: boolean;
  footerOnColor: boolean;
  Header: ComponentType<DesignHeaderProps>;
  Footer: ComponentType<DesignFooterProps>;
  Frame?: ComponentType<{ options: SheetFrameOptions }>;
}

export type SheetStyleId = "classic" | "rectangular" | "minimal" | "rail" | "arch" | "diagonal";
export type LabelStyleId = SheetStyleId | "none";

// The header row laid over a band drawn behind it.
function BandHeader({ band, heightMm, topMm, ...props }: DesignHeaderProps & { band: ReactNode; heightMm: number; topMm: number }) {
  return (
    <div data-design-header style={{ position: "relative" }}>
      <div style={{ position: "absolute", top: 0, left: 0, right: 0 }}>{band}</div>
      <HeaderRow {...props} onColor style={{ height: `${heightMm}mm`, paddingTop: `${topMm}mm` }} />
    </div>
  );
}

const classic: SheetDesign = {
  name: "کلاسیک",
  headerOnColor: true,
  footerOnColor: false,
  Header: (props) => (
    <BandHeader
      {...props}
      heightMm={32}
      topMm={4.5}
      band={
        <ShapeBand
          color={props.options.brandColor}
          box={{ width: 100, height: 34 }}
          heightMm={32}
          layers={[
            { d: "M0 0 H100 V27 C 72 30 32 25 0 19.5 Z" },
            { d: "M0 21.5 C 32 27 72 32 100 29 L100 31.5 C 72 34.5 32 29.5 0 24 Z", opacity: 0.35 },
          ]}
        />
      }
    />
  ),
  Footer: (props) => (
    <FooterContacts
      {...props}
      onColor={false}
      rule={<Strip color={props.options.brandColor} heightMm={0.35} insetMm={7} style={{ marginBottom: "1.5mm" }} />}
    />
  ),
};

const rectangular: SheetDesign = {
  name: "مستطیلی",
  headerOnColor: true,
  footerOnColor: true,
  Header: (props) => (
    <div data-design-header style={{ position: "relative", height: "29.2mm" }}>
      <Strip color={props.options.brandColor} heightMm={26} style={{ position: "absolute", top: 0, left: 0, right: 0 }} />
      <Strip
        color={props.options.brandColor}
        heightMm={1.2}
        opacity={0.45}
        style={{ position: "absolute", top: "28mm", left: "7mm", right: "7mm" }}
      />
      <HeaderRow {...props} onColor style={{ height: "26mm", paddingTop: "4.5mm" }} />
    </div>
  ),
  Footer: (props) => (
    <FooterContacts {...props} onColor style={{ background: props.options.brandColor, paddingTop: "3mm", paddingBottom: "3mm" }} />
  ),
};

const minimal: SheetDesign = {
  name: "مینیمال دور خط",
  headerOnColor: false,
  footerOnColor: false,
  Header: (props) => (
    <div data-design-header>
      <Strip color={props.options.brandColor} heightMm={2} />
      <HeaderRow {...props} onColor={false} style={{ paddingTop: "9mm", paddingBottom: "3mm" }} />
      <Strip color={props.options.brandColor} heightMm={0.4} opacity={0.55} insetMm={7} />
    </div>
  ),
  Footer: (props) => (
    <div>
      <FooterContacts
        {...props}
        onColor={false}
        rule={<Strip color={props.options.brandColor} heightMm={0.4} opacity={0.55} insetMm={7} />}
        style={{ paddingTop: "2mm" }}
      />
      <Strip color={props.options.brandColor} heightMm={2} />
    </div>
  ),
};

// The rail's header and footer keep clear of the column on the start (right) side.
const RAIL_START = `calc(${SIDE_PADDING} + 5.5mm)`;

const rail: SheetDesign = {
  name: "ستون کناری",
  headerOnColor: false,
  footerOnColor: false,
  Frame: ({ options }) => (
    <div aria-hidden data-design-frame style={{ position: "absolute", inset: 0, pointerEvents: "none" }}>
      <div style={{ position: "absolute", top: 0, bottom: 0, right: 0, width: "3.5mm", background: options.brandColor }} />
      <div style={{ position: "absolute", top: 0, right: 0, width: "5.5mm", height: "26mm", background: options.brandColor }} />
    </div>
  ),
  Header: (props) => (
    <div data-design-header>
      <HeaderRow {...props} onColor={false} style={{ paddingTop: "8mm", paddingBottom: "2.5mm", paddingRight: RAIL_START }} />
    </div>
  ),
  Footer: (props) => (
    <FooterContacts
      {...props}
      onColor={false}
      rule={
        <Strip
          color={props.options.brandColor}
          heightMm={0.8}
          style={{ marginRight: RAIL_START, marginLeft: SIDE_PADDING, marginBottom: "2mm" }}
        />
      }
      style={{ paddingRight: RAIL_START }}
    />
  ),
};

const arch: SheetDesign = {
  name: "محراب",
  headerOnColor: true,
  footerOnColor: false,
  Header: (props) => (
    <BandHeader
      {...props}
      heightMm={34}
      topMm={4}
      band={
        <ShapeBand
          color={props.options.brandColor}
          box={{ width: 100, height: 36 }}
          heightMm={34}
          layers={[
            { d: "M0 0 H100 V15 C 84 25 62 30 50 30 C 38 30 16 25 0 15 Z" },
            {
              d: "M0 18.5 C 16 28.5 38 33.5 50 33.5 C 62 33.5 84 28.5 100 18.5 L100 21 C 84 31 62 36 50 36 C 38 36 16 31 0 21 Z",
              opacity: 0.35,
            },
          ]}
        />
      }
    />
  ),
  Footer: (props) => (
    <FooterContacts
      {...props}
      onColor={false}
      rule={
        <ShapeStroke
          color={props.options.brandColor}
          box={{ width: 100, height: 12 }}
          heightMm={4}
          d="M0 11 C 16 3 38 1 50 1 C 62 1 84 3 100 11"
          strokeWidth={1.4}
          opacity={0.6}
        />
      }
    />
  ),
};

const diagonal: SheetDesign = {
  name: "مورب",
  headerOnColor: true,
  footerOnColor: false,
  Header: (props) => (
    <BandHeader
      {...props}
      heightMm={32}
      topMm={4}
      band={
        <ShapeBand
          color={props.options.brandColor}
          box={{ width: 100, height: 34 }}
          heightMm={32}
          layers={[{ d: "M0 0 H100 V29 L0 18 Z" }, { d: "M0 21.5 L100 32.5 V34 L0 24 Z", opacity: 0.45 }]}
        />
      }
    />
  ),
  Footer: (props) => (
    <FooterContacts
      {...props}
      onColor={false}
      rule={
        <div style={{ marginLeft: SIDE_PADDING, marginRight: SIDE_PADDING }}>
          <ShapeBand
            color={props.options.brandColor}
            box={{ width: 100, height: 6 }}
            heightMm={2.5}
            layers={[{ d: "M0 4.5 L100 1 V3 L0 6 Z", opacity: 0.55 }]}
          />
        </div>
      }
    />
  ),
};

export const letterheadStyles: Readonly<Record<SheetStyleId, SheetDesign>> = Object.freeze({
  classic,
  rectangular,
  minimal,
  rail,
  arch,
  diagonal,
});

const LABEL_CREDIT = { before: SHEET_TEXTS.labelCreditBefore, after: SHEET_TEXTS.sheetCreditAfter };

// Labels printed on plain paper: a date line, and only the credit line below.
const none: SheetDesign = {
  name: "بدون طرح",
  headerOnColor: false,
  footerOnColor: false,
  Header: ({ options, meta }) =>
    options.blocks.showDateNumber ? (
      <div data-design-header style={{ padding: `4mm ${SIDE_PADDING} 1mm`, fontSize: "9pt", fontWeight: 700 }}>
        {SHEET_TEXTS.date} {meta.date ? toPersianDigits(String(meta.date)) : <Dash />}
      </div>
    ) : null,
  Footer: ({ options }) =>
    options.showVornaFooter ? (
      <div
        data-testid="sheet-footer"
        style={{ padding: `0 ${SIDE_PADDING} 3mm`, textAlign: "center", fontSize: "7pt", color: options.footerTextColor }}
      >
        <span data-testid="sheet-credit">
          <CreditText format={LABEL_CREDIT} />
        </span>
      </div>
    ) : null,
};

export const LABEL_STYLES: Readonly<Record<LabelStyleId, SheetDesign>> = Object.freeze({ ...letterheadStyles, none });

export const SHEET_STYLE_IDS: readonly SheetStyleId[] = Object.freeze(Object.keys(letterheadStyles) as SheetStyleId[]);

/** The design of an id, the classic one for an id the table does not know. */
export function getSheetDesign(styleId: string, designs: Readonly<Record<string, SheetDesign>> = letterheadStyles): SheetDesign {
  return Object.hasOwn(designs, styleId) ? (designs[styleId] as SheetDesign) : letterheadStyles.classic;
}
