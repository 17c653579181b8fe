// The letterhead's options as a side sheet: saving them as the default, putting the defaults
// back on screen, and the six sections of colour, header, blocks, body, footer and watermark.
import { RotateCcw, Save } from "lucide-react";
import {
  BISMILLAH_OPTIONS,
  BODY_ALIGNMENTS,
  BRAND_COLOR_PRESETS,
  FOOTER_FIELD_LABELS,
  FOOTER_FIELD_ORDER,
  type LetterheadOptions,
  SOCIAL_KEYS,
  SOCIAL_LABELS,
  SUBJECT_ALIGNMENTS,
} from "../../documents/sheet";
import { Button } from "../../shell/ui/Button";
import { Sheet, SheetContent, SheetDescription, SheetHeader, SheetTitle } from "../../shell/ui/Sheet";
import { type LetterheadPanelState, OPTION_RANGES } from "./letterheadRules";
import { ChoiceRow, ColourRow, NoteRow, PanelSection, SliderRow, SwitchRow } from "../panelControls";
import { LETTERHEAD_TEXTS as T } from "./texts";

export interface LetterheadOptionsPanelProps {
  open: boolean;
  onOpenChange: (open: boolean) => void;
  options: LetterheadOptions;
  onChange: (update: (options: LetterheadOptions) => LetterheadOptions) => void;
  state: LetterheadPanelState;
  onSave: () => Promise<unknown>;
  onReset: () => void;
}

export function LetterheadOptionsPanel({ open, onOpenChange, options, onChange, state, onSave, onReset }: LetterheadOptionsPanelProps) {
  const set = <K extends keyof LetterheadOptions>(key: K, value: LetterheadOptions[K]) => onChange((o) => ({ ...o, [key]: value }));
  const setBlock = (key: keyof LetterheadOptions["blocks"], value: boolean) =>
    onChange((o) => ({ ...o, blocks: { ...o.blocks, [key]: value } }));
  const setFooter = (key: keyof Omit<LetterheadOptions["footer"], "social">, value: boolean) =>
    onChange((o) => ({ ...o, footer: { ...o.footer, [key]: value } }));
  const setNetwork = (key: (typeof SOCIAL_KEYS)[number], value: boolean) =>
    onChange((o) => ({ ...o, footer: { ...o.footer, social: { ...o.footer.social, [key]: value } } }));

  return (
    <Sheet open={open} onOpenChange={onOpenChange}>
      <SheetContent className="w-[28rem] max-w-full overflow-y-auto" data-testid="letterhead-options">
        <SheetHeader>
          <SheetTitle>{T.panelTitle}</SheetTitle>
          <SheetDescription>{T.panelDescription}</SheetDescription>
        </SheetHeader>
        <div className="px-1">
          <div className="flex gap-2">
            <Button className="flex-1" onClick={onSave} data-testid="letterhead-save-default">
              <Save aria-hidden="true" />
              {T.saveDefault}
            </Button>
            <Button variant="outline" title={T.resetTitle} onClick={onReset} data-testid="letterhead-reset">
              <RotateCcw aria-hidden="true" />
              {T.reset}
            </Button>
          </div>

          <PanelSection title={T.colourSection}>
            <ColourRow
              label={T.brandColor}
              value={options.brandColor}
              presets={BRAND_COLOR_PRESETS.slice(0, 3)}
              onChange={(c) => set("brandColor", c)}
            />
            <SwitchRow label={T.showBorder} checked={options.showBorder} onChange={(on) => set("showBorder", on)} />
          </PanelSection>

          <PanelSection title={T.headerSection} hint={state.headerHint}>
            <SwitchRow label={T.showLogo} checked={options.showLogo} state={state.showLogo} onChange={(on) => set("showLogo", on)} />
            <SwitchRow
              label={T.showName}
              checked={options.header.showName}
              state={state.showName}
              onChange={(on) => onChange((o) => ({ ...o, header: { ...o.header, showName: on } }))}
            />
            <SliderRow
              label={T.companyNameSize}
              value={options.companyNameSize}
              range={OPTION_RANGES.companyNameSize}
              onChange={(v) => set("companyNameSize", v)}
            />
            {state.headerColorPresets ? (
              <ColourRow
                label={T.headerTextColor}
                value={options.headerTextColor}
                presets={state.headerColorPresets}
                onChange={(c) => set("headerTextColor", c)}
              />
            ) : (
              <NoteRow text={T.headerOnWhiteNote} />
            )}
            <SwitchRow
              label={T.headerLogoWhite}
              checked={options.headerLogoWhite}
              state={state.headerLogoWhite}
              onChange={(on) => set("headerLogoWhite", on)}
            />
          </PanelSection>

          <PanelSection title={T.blocksSection} hint={T.blocksHint}>
            <SwitchRow
              label={T.showDateNumber}
              hint={T.showDateNumberHint}
              checked={options.blocks.showDateNumber}
              onChange={(on) => setBlock("showDateNumber", on)}
            />
            <ChoiceRow
              label={T.bismillah}
              hint={T.bismillahHint}
              value={options.bismillah}
              choices={BISMILLAH_OPTIONS}
              onChange={(v) => set("bismillah", v)}
            />
            <SliderRow
              label={T.bismillahFontSize}
              value={options.bismillahFontSize}
              range={OPTION_RANGES.bismillahFontSize}
              state={state.bismillahFontSize}
              onChange={(v) => set("bismillahFontSize", v)}
            />
            <SwitchRow label={T.showSubject} checked={options.blocks.showSubject} onChange={(on) => setBlock("showSubject", on)} />
            <ChoiceRow
              label={T.subjectAlign}
              value={options.subjectAlign}
              choices={SUBJECT_ALIGNMENTS}
              state={state.subject}
              onChange={(v) => set("subjectAlign", v)}
            />
            <SliderRow
              label={T.subjectFontSize}
              value={options.subjectFontSize}
              range={OPTION_RANGES.subjectFontSize}
              state={state.subject}
              onChange={(v) => set("subjectFontSize", v)}
            />
            <SwitchRow
              label={T.showSignatureLine}
              checked={options.blocks.showSignatureLine}
              onChange={(on) => setBlock("showSignatureLine", on)}
            />
          </PanelSection>

          <PanelSection title={T.bodySection}>
            <SliderRow
              label={T.bodyFontSize}
              value={options.bodyFontSize}
              range={OPTION_RANGES.bodyFontSize}
              onChange={(v) => set("bodyFontSize", v)}
            />
            <SliderRow
              label={T.bodyLineHeight}
              value={options.bodyLineHeight}
              range={OPTION_RANGES.bodyLineHeight}
              onChange={(v) => set("bodyLineHeight", Math.round(v * 10) / 10)}
            />
            <ChoiceRow label={T.bodyAlign} value={options.bodyAlign} choices={BODY_ALIGNMENTS} onChange={(v) => set("bodyAlign", v)} />
          </PanelSection>

          <PanelSection title={T.footerSection} hint={T.footerHint}>
            {state.footerColorPresets ? (
              <ColourRow
                label={T.footerTextColor}
                value={options.footerTextColor}
                presets={state.footerColorPresets}
                onChange={(c) => set("footerTextColor", c)}
              />
            ) : (
              <NoteRow text={T.footerOnColorNote} />
            )}
            {FOOTER_FIELD_ORDER.map((key) => (
              <SwitchRow
                key={key}
                label={FOOTER_FIELD_LABELS[key]}
                checked={options.footer[key]}
                state={state.footerFields[key]}
                onChange={(on) => setFooter(key, on)}
              />
            ))}
            <SwitchRow
              label={FOOTER_FIELD_LABELS.showSocial}
              checked={options.footer.showSocial}
              state={state.showSocial}
              onChange={(on) => setFooter("showSocial", on)}
            />
            {options.footer.showSocial && !state.showSocial.disabled ? (
              <div className="ms-4 border-s ps-3">
                {SOCIAL_KEYS.map((key) => (
                  <SwitchRow
                    key={key}
                    label={SOCIAL_LABELS[key]}
                    checked={options.footer.social[key] !== false}
                    state={state.networks[key]}
                    onChange={(on) => setNetwork(key, on)}
                  />
                ))}
              </div>
            ) : null}
          </PanelSection>

          <PanelSection title={T.watermarkSection} hint={state.watermarkHint}>
            <SwitchRow
              label={T.showWatermark}
              checked={options.showWatermark}
              state={state.showWatermark}
              onChange={(on) => set("showWatermark", on)}
            />
            <SliderRow
              label={T.watermarkSize}
              value={options.watermarkSize}
              range={OPTION_RANGES.watermarkSize}
              state={state.watermarkSize}
              unit="%"
              onChange={(v) => set("watermarkSize", v)}
            />
            <SwitchRow label={T.showVornaFooter} checked={options.showVornaFooter} onChange={(on) => set("showVornaFooter", on)} />
          </PanelSection>
        </div>
      </SheetContent>
    </Sheet>
  );
}
