// The sheet frame: papers, options, designs and the printed pieces the sheets and invoice
// templates share.
export { DARK_TEXT, SIDE_PADDING, withAlpha } from "./colors";
export { Dash } from "./Dash";
export { FooterContacts, type FooterContactsProps } from "./FooterContacts";
export {
  CreditText,
  creditText,
  FooterCreditLine,
  INVOICE_CREDIT_FORMAT,
  type CreditTextFormat,
  type FooterCreditLineProps,
} from "./FooterCreditLine";
export { footerContactItems, footerSocialKeys, type FooterItem } from "./footerItems";
export { HeaderRow, MetaValue, type HeaderRowProps } from "./HeaderRow";
export { InfoBox, type InfoBoxItem, type InfoBoxProps } from "./InfoBox";
export {
  getSheetDesign,
  LABEL_STYLES,
  letterheadStyles,
  SHEET_STYLE_IDS,
  type DesignFooterProps,
  type DesignHeaderProps,
  type LabelStyleId,
  type SheetDesign,
  type SheetStyleId,
} from "./letterheadStyles";
export { getPaperMode, isPaperModeKey, PAPER_MODE_KEYS, PAPER_MODES, type PaperModeKey, type SheetPaperMode } from "./paperModes";
export { buildLetterheadPrintStyle, EDITOR_FONT_RULE } from "./printStyle";
export { PrintWatermark, type PrintWatermarkProps } from "./PrintWatermark";
export { productCredit, type ProductCredit } from "./productCredit";
export { SheetPage, type SheetPageProps } from "./SheetPage";
export {
  DEFAULT_LETTERHEAD_OPTIONS,
  withLetterheadDefaults,
  withSheetDefaults,
  type LetterheadOptions,
  type SheetFooterOptions,
  type SheetFrameOptions,
} from "./sheetOptions";
export type { SheetAssets, SheetCompany, SheetMeta } from "./sheetTypes";
export { SocialFooterIcons, type SocialFooterIconsProps } from "./SocialFooterIcons";
export { SOCIAL_ROW, socialDisplayFor, type SocialDisplayOptions, type SocialDisplaySwitch } from "./socialNetworks";
export { SHEET_TEXTS } from "./texts";
export { Title, type TitleProps } from "./Title";
export {
  BISMILLAH_OPTIONS,
  BISMILLAH_TEXTS,
  BODY_ALIGNMENTS,
  BRAND_COLOR_PRESETS,
  FOOTER_FIELD_LABELS,
  FOOTER_FIELD_ORDER,
  FOOTER_FIELD_SOURCE,
  SOCIAL_KEYS,
  SOCIAL_LABELS,
  SUBJECT_ALIGNMENTS,
  type CompanyField,
  type FooterFieldKey,
  type SocialKey,
  type TextAlign,
  type ValueLabel,
} from "./vocabulary";
export { type FlowPiece, type FlowTable, FlowingPages, type FlowingPagesProps } from "./FlowingPages";
