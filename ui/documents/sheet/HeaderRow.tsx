// The header row of a sheet: the logo and the business name on the start side, the date and
// the number on the other.
import type { CSSProperties } from "react";
import { isolateCode, toPersianDigits } from "../../data/format";
import { DARK_TEXT, SIDE_PADDING } from "./colors";
import { Dash } from "./Dash";
import type { SheetFrameOptions } from "./sheetOptions";
import type { SheetAssets, SheetCompany, SheetMeta } from "./sheetTypes";
import { SHEET_TEXTS } from "./texts";

export interface HeaderRowProps {
  options: SheetFrameOptions;
  company: SheetCompany;
  assets: SheetAssets;
  meta: SheetMeta;
  onColor: boolean;
  style?: CSSProperties;
}

/** A date or number in Persian digits, or the faint dash when there is none. */
export function MetaValue({ value }: { value: string | number | null | undefined }) {
  const text = value === null || value === undefined ? "" : String(value).trim();
  return text ? <span>{isolateCode(toPersianDigits(text))}</span> : <Dash />;
}

// Turns the logo into a white silhouette on a coloured band.
const WHITE_LOGO: CSSProperties = { filter: "brightness(0) invert(1)" };

export function HeaderRow({ options, company, assets, meta, onColor, style }: HeaderRowProps) {
  const color = onColor ? options.headerTextColor : DARK_TEXT;
  const name = (company.companyName ?? "").trim();
  const logo = options.showLogo && assets.logo ? assets.logo : null;
  return (
    <div
      data-testid="sheet-header-row"
      style={{
        position: "relative",
        display: "flex",
        alignItems: "flex-start",
        justifyContent: "space-between",
        gap: "4mm",
        paddingLeft: SIDE_PADDING,
        paddingRight: SIDE_PADDING,
        boxSizing: "border-box",
        color,
        ...style,
      }}
    >
      <div style={{ display: "flex", alignItems: "center", gap: "2.5mm", minWidth: 0 }}>
        {logo ? (
          <img
            src={logo}
            alt=""
            data-testid="sheet-logo"
            style={{ height: "2.2em", width: "auto", objectFit: "contain", ...(onColor && options.headerLogoWhite ? WHITE_LOGO : {}) }}
          />
        ) : null}
        {options.header.showName && name ? (
          <span data-testid="sheet-company-name" style={{ fontWeight: 800, fontSize: `${options.companyNameSize}pt`, lineHeight: 1.4 }}>
            {name}
          </span>
        ) : null}
      </div>
      {options.blocks.showDateNumber ? (
        <div data-testid="sheet-date-number" style={{ fontSize: "9pt", lineHeight: 1.8, flexShrink: 0 }}>
          <div>
            {SHEET_TEXTS.date} <MetaValue value={meta.date} />
          </div>
          {meta.hideNumber ? null : (
            <div>
              {SHEET_TEXTS.number} <MetaValue value={meta.number} />
            </div>
          )}
        </div>
      ) : null}
    </div>
  );
}
