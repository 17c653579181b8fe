// "/dashboard/dispatch-label": a parcel's postal label, or a dispatch note whose item rows run
// on to further pages, on A5 portrait or landscape; printed, or saved as PNG (ZIP for several
// pages) or PDF. The layout and the sender are kept for next time; the receiver, the parcel and
// the rows live only on the page.
import { Package } from "lucide-react";
import { useMemo, useRef, useState } from "react";
import { useSettings } from "../../data/context";
import { getTodayJalali } from "../../data/expenses/dateToolkit";
import { toLatinDigits } from "../../data/format";
import { PRINT_TEXTS } from "../../documents/print/texts";
import { useLogoSrc } from "../../documents/print/useLogoSrc";
import { useSheetExport } from "../../documents/print/useSheetExport";
import type { SheetCompany } from "../../documents/sheet";
import { AppLoadingScreen } from "../../shell/start/AppLoadingScreen";
import { SheetWorkspace } from "../SheetWorkspace";
import { useOverflowMarks } from "../useOverflowMarks";
import { DispatchLabelSheet, type LabelParcel } from "./DispatchLabelSheet";
import { emptyRow, ItemRowsBox } from "./ItemRowsBox";
import { type LabelRow, paginateLabelRows } from "./labelCapacity";
import { getLabelPaper, labelModeOf } from "./labelOptions";
import { LabelOptionsPanel } from "./LabelOptionsPanel";
import { LabelStatus, LabelToolbar } from "./LabelToolbar";
import { ParcelBox } from "./ParcelBox";
import { EMPTY_RECEIVER, type LabelReceiver, ReceiverBox } from "./ReceiverBox";
import { SenderBox } from "./SenderBox";
import { LABEL_TEXTS as T } from "./texts";
import { useLabelOptions } from "./useLabelOptions";

export function DispatchLabelPage() {
  const { settings } = useSettings();
  const state = useLabelOptions();
  const { options, setOptions } = state;
  const [receiver, setReceiver] = useState<LabelReceiver>({ ...EMPTY_RECEIVER });
  const [parcel, setParcel] = useState<LabelParcel>({ value: "", freight: "postpaid" });
  const [date, setDate] = useState(() => toLatinDigits(getTodayJalali()));
  const [rows, setRows] = useState<LabelRow[]>(() => [emptyRow(), emptyRow()]);
  const [panelOpen, setPanelOpen] = useState(false);
  const sheetRef = useRef<HTMLDivElement>(null);
  const logo = useLogoSrc(settings?.logoPath, "Failed to resolve the dispatch label's logo:");

  const paper = getLabelPaper(options.paperMode);
  const note = labelModeOf(options.mode) === "note";
  const pagination = useMemo(() => paginateLabelRows(rows, options), [rows, options]);
  const exporter = useSheetExport({
    contentRef: sheetRef,
    filePrefix: "dispatch-label",
    fileSuffix: paper.key,
    pageSizeCss: paper.pageSizeCss,
    orientation: paper.orientation,
    entityLabel: note ? T.entityNote : T.entityLabel,
  });
  const drawn = useMemo(() => ({ options, rows, receiver, parcel, date, logo }), [options, rows, receiver, parcel, date, logo]);
  const overflowing = useOverflowMarks(sheetRef, drawn);

  if (state.isLoading) return <AppLoadingScreen />;

  const hasLogo = Boolean(logo);
  return (
    <>
      <SheetWorkspace
        testId="dispatch-label-page"
        title={T.title}
        description={T.subtitle}
        icon={<Package aria-hidden="true" />}
        sheetRef={sheetRef}
        toolbar={
          <LabelToolbar
            options={options}
            setOptions={setOptions}
            date={date}
            onDate={setDate}
            onOpenOptions={() => setPanelOpen(true)}
            onPrint={() => void exporter.handlePrint()}
            onPng={() => void exporter.handleDownloadPNG()}
            onPdf={() => void exporter.handleDownloadPDF()}
            busy={!exporter.canExport}
          />
        }
        status={
          <LabelStatus
            options={options}
            firstPage={pagination.firstPage}
            nextPages={pagination.nextPages}
            pageCount={pagination.pages.length}
            overflowing={overflowing.length > 0 ? PRINT_TEXTS.overflow(overflowing[0]!) : null}
          />
        }
        entry={
          <>
            <SenderBox
              sender={options.sender}
              onChange={(sender) => setOptions((o) => ({ ...o, sender }))}
              savedSender={state.senderSaved}
              onRefill={state.refillSender}
              onSave={state.save}
              saving={state.saving}
            />
            <ReceiverBox receiver={receiver} onChange={setReceiver} />
            <ParcelBox parcel={parcel} onChange={setParcel} shown={options.showParcel} />
            {note && <ItemRowsBox rows={rows} onChange={setRows} />}
          </>
        }
      >
        <DispatchLabelSheet
          options={options}
          pagination={pagination}
          sender={options.sender}
          receiver={receiver}
          parcel={parcel}
          date={date}
          currency={settings?.currency || "IRT"}
          company={(settings ?? {}) as SheetCompany}
          assets={{ logo: logo ?? null }}
        />
      </SheetWorkspace>
      <LabelOptionsPanel
        open={panelOpen}
        onOpenChange={setPanelOpen}
        options={options}
        setOptions={setOptions}
        hasLogo={hasLogo}
        onSave={state.save}
        saving={state.saving}
        onReset={state.reset}
      />
    </>
  );
}
