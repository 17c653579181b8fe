// "/dashboard/letterhead": a one-page letter on the business's letterhead, typed and formatted
// on the sheet, printed or saved as PNG. Only the layout options are ever stored.
import { ImageDown, Printer, Settings2, Stamp } from "lucide-react";
import { useId, useMemo, useRef, useState } from "react";
import { getTodayDate } from "../../data/format";
import { useLogoSrc } from "../../documents/print/useLogoSrc";
import {
  EDITOR_FONT_RULE,
  getPaperMode,
  getSheetDesign,
  letterheadStyles,
  PAPER_MODE_KEYS,
  PAPER_MODES,
  type SheetCompany,
} from "../../documents/sheet";
import { TemplateSelector } from "../../documents/TemplateSelector";
import { AppLoadingScreen } from "../../shell/start/AppLoadingScreen";
import { Button } from "../../shell/ui/Button";
import { Input } from "../../shell/ui/Input";
import { Label } from "../../shell/ui/Label";
import { ToggleGroup } from "../../shell/ui/ToggleGroup";
import { DateField } from "../../shell/widgets/DateField";
import { SheetWorkspace } from "../SheetWorkspace";
import { EDITOR_LIST_RULE } from "./LetterheadBodyEditor";
import { LetterheadOptionsPanel } from "./LetterheadOptionsPanel";
import { LetterheadSheet, type LetterValues } from "./LetterheadSheet";
import { LetterheadToolbar } from "./LetterheadToolbar";
import { colourInputValue } from "../panelRules";
import { letterDate, letterheadPanelState } from "./letterheadRules";
import { LETTERHEAD_TEXTS as T } from "./texts";
import { useLetterheadEditor } from "./useLetterheadEditor";
import { useLetterheadExport } from "./useLetterheadExport";
import { useLetterheadOptions } from "./useLetterheadOptions";

const PAPER_CHOICES = PAPER_MODE_KEYS.map((key) => ({ value: key, label: PAPER_MODES[key].label }));

export function LetterheadPage() {
  const { options, setOptions, save, reset, settings, ready } = useLetterheadOptions();
  const logo = useLogoSrc(settings?.logoPath);
  const editor = useLetterheadEditor();
  const [panelOpen, setPanelOpen] = useState(false);
  const [letter, setLetter] = useState<LetterValues>(() => ({
    date: letterDate(getTodayDate("fa")),
    number: "",
    subject: "",
    footerText: "",
  }));
  const sheetRef = useRef<HTMLDivElement>(null);
  const paper = getPaperMode(options.paperMode);
  const exporter = useLetterheadExport(sheetRef, paper.key);

  const company = (settings ?? {}) as SheetCompany;
  const design = getSheetDesign(options.styleId, letterheadStyles);
  const panelState = useMemo(() => letterheadPanelState(options, company, Boolean(logo), design), [options, company, logo, design]);
  const styleId = Object.hasOwn(letterheadStyles, options.styleId) ? options.styleId : "classic";
  const setLetterValue = (key: keyof LetterValues, value: string) => setLetter((l) => ({ ...l, [key]: value }));

  if (!ready || logo === undefined) return <AppLoadingScreen />;

  const toolbar = (
    <>
      <TemplateSelector
        templates={letterheadStyles}
        selectedTemplate={styleId}
        setSelectedTemplate={(id) => setOptions((o) => ({ ...o, styleId: id }))}
        label={T.style}
      />
      <ToggleGroup
        aria-label={T.paper}
        value={paper.key}
        choices={PAPER_CHOICES}
        onValueChange={(key) => setOptions((o) => ({ ...o, paperMode: key }))}
        size="sm"
      />
      <input
        type="color"
        aria-label={T.brandColor}
        title={T.brandColor}
        data-testid="letterhead-brand-color"
        value={colourInputValue(options.brandColor)}
        onChange={(e) => setOptions((o) => ({ ...o, brandColor: e.target.value }))}
      />
      <Button variant="outline" onClick={() => setPanelOpen(true)} data-testid="letterhead-options-open">
        <Settings2 aria-hidden="true" />
        {T.optionsButton}
      </Button>
      <Button onClick={() => void exporter.handlePrint()} disabled={!exporter.canExport} data-testid="letterhead-print">
        <Printer aria-hidden="true" />
        {T.print}
      </Button>
      <Button
        variant="outline"
        onClick={() => void exporter.handleDownloadPNG()}
        disabled={!exporter.canExport}
        data-testid="letterhead-png"
      >
        <ImageDown aria-hidden="true" />
        {T.png}
      </Button>
    </>
  );
  const entry = (
    <>
      <div className="rounded-lg border bg-card p-3">
        <LetterheadToolbar editor={editor} />
      </div>
      <div className="grid gap-3 rounded-lg border bg-card p-3 sm:grid-cols-2">
        <div className="grid gap-1.5">
          <Label>{T.date}</Label>
          <DateField
            value={letter.date}
            locale="fa"
            placeholder={T.datePlaceholder}
            aria-label={T.date}
            onChange={(value) => setLetterValue("date", letterDate(value))}
          />
        </div>
        <LetterField
          label={T.number}
          placeholder={T.numberPlaceholder}
          value={letter.number}
          onChange={(v) => setLetterValue("number", v)}
        />
        <LetterField label={T.subject} value={letter.subject} onChange={(v) => setLetterValue("subject", v)} />
        <LetterField
          label={T.footerText}
          placeholder={T.optional}
          value={letter.footerText}
          onChange={(v) => setLetterValue("footerText", v)}
        />
      </div>
    </>
  );

  return (
    <>
      <style>{`${EDITOR_FONT_RULE}\n${EDITOR_LIST_RULE}`}</style>
      <SheetWorkspace
        title={T.title}
        description={T.subtitle}
        icon={<Stamp aria-hidden="true" />}
        toolbar={toolbar}
        entry={entry}
        sheetRef={sheetRef}
        testId="letterhead-page"
      >
        <LetterheadSheet options={options} company={company} assets={{ logo }} letter={letter} editor={editor} />
      </SheetWorkspace>
      <LetterheadOptionsPanel
        open={panelOpen}
        onOpenChange={setPanelOpen}
        options={options}
        onChange={setOptions}
        state={panelState}
        onSave={async () => {
          if (await save()) setPanelOpen(false);
        }}
        onReset={reset}
      />
    </>
  );
}

function LetterField({
  label,
  value,
  onChange,
  placeholder,
}: {
  label: string;
  value: string;
  onChange: (value: string) => void;
  placeholder?: string;
}) {
  const id = useId();
  return (
    <div className="grid gap-1.5">
      <Label htmlFor={id}>{label}</Label>
      <Input id={id} value={value} placeholder={placeholder} onChange={(e) => onChange(e.target.value)} />
    </div>
  );
}
