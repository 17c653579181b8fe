// The label's toolbar: design, paper, mode, date, the options panel, print and the two files;
// and the status lines under it.
import { FileDown, ImageDown, Printer, SlidersHorizontal } from "lucide-react";
import { toLatinDigits, toPersianDigits } from "../../data/format";
import { LABEL_STYLES } from "../../documents/sheet";
import { TemplateSelector } from "../../documents/TemplateSelector";
import { Button } from "../../shell/ui/Button";
import { ToggleGroup } from "../../shell/ui/ToggleGroup";
import { DateField } from "../../shell/widgets/DateField";
import {
  type DispatchLabelOptions,
  getLabelPaper,
  LABEL_PAPER_KEYS,
  LABEL_PAPERS,
  type LabelMode,
  type LabelPaperKey,
  labelModeOf,
  MODE_CHOICES,
} from "./labelOptions";
import { LABEL_TEXTS as T } from "./texts";

export interface LabelToolbarProps {
  options: DispatchLabelOptions;
  setOptions: (update: (options: DispatchLabelOptions) => DispatchLabelOptions) => void;
  date: string;
  onDate: (date: string) => void;
  onOpenOptions: () => void;
  onPrint: () => void;
  onPng: () => void;
  onPdf: () => void;
  busy: boolean;
}

export function LabelToolbar({ options, setOptions, date, onDate, onOpenOptions, onPrint, onPng, onPdf, busy }: LabelToolbarProps) {
  const paper = getLabelPaper(options.paperMode);
  return (
    <>
      <TemplateSelector
        templates={LABEL_STYLES}
        selectedTemplate={options.styleId}
        setSelectedTemplate={(styleId) => setOptions((o) => ({ ...o, styleId }))}
        label={T.design}
      />
      <ToggleGroup<LabelPaperKey>
        aria-label={T.paper}
        value={paper.key}
        onValueChange={(paperMode) => setOptions((o) => ({ ...o, paperMode }))}
        choices={LABEL_PAPER_KEYS.map((key) => ({ value: key, label: LABEL_PAPERS[key].label }))}
      />
      <ToggleGroup<LabelMode>
        aria-label={T.mode}
        value={labelModeOf(options.mode)}
        onValueChange={(mode) => setOptions((o) => ({ ...o, mode }))}
        choices={MODE_CHOICES}
      />
      <div className="w-44">
        <DateField
          value={toPersianDigits(date)}
          onChange={(value) => onDate(toLatinDigits(value))}
          locale="fa"
          placeholder={T.datePlaceholder}
          aria-label={T.datePlaceholder}
        />
      </div>
      <Button variant="outline" onClick={onOpenOptions} data-testid="label-options">
        <SlidersHorizontal aria-hidden="true" />
        {T.options}
      </Button>
      <div className="ms-auto flex flex-wrap items-center gap-2">
        <Button onClick={onPrint} disabled={busy} data-testid="label-print">
          <Printer aria-hidden="true" />
          {T.print}
        </Button>
        <Button variant="outline" onClick={onPng} disabled={busy} data-testid="label-png">
          <ImageDown aria-hidden="true" />
          {T.png}
        </Button>
        <Button variant="outline" onClick={onPdf} disabled={busy} data-testid="label-pdf">
          <FileDown aria-hidden="true" />
          {T.pdf}
        </Button>
      </div>
    </>
  );
}

export function LabelStatus({
  options,
  firstPage,
  nextPages,
  pageCount,
  overflowing,
}: {
  options: DispatchLabelOptions;
  firstPage: number;
  nextPages: number;
  pageCount: number;
  overflowing: string | null;
}) {
  const paper = getLabelPaper(options.paperMode);
  return (
    <>
      <span data-testid="label-status-paper">{T.paperLine(paper.label)}</span>
      {labelModeOf(options.mode) === "note" && <span data-testid="label-status-capacity">{T.capacityLine(firstPage, nextPages)}</span>}
      <span data-testid="label-status-pages">{T.pageCountLine(pageCount)}</span>
      {paper.key === "A5L" && <span data-testid="label-status-landscape">{T.landscapeLine}</span>}
      {overflowing && (
        <span className="font-medium text-destructive" role="alert" data-testid="label-status-overflow">
          {overflowing}
        </span>
      )}
    </>
  );
}
