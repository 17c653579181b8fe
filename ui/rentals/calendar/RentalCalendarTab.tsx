// The calendar tab: one Jalali year as months by items, each cell the days the item is out, with
// the notes on double bookings and open contracts. It reads everything and writes nothing.
import { ChevronLeft, ChevronRight } from "lucide-react";
import { useEffect, useMemo, useState } from "react";
import { DATA_UPDATED_EVENT } from "../../data/context";
import { useRentals } from "../../data/context/rentalAccessors";
import { getTodayJalali, jalaliDayNumber, parseJalali } from "../../data/expenses/dateToolkit";
import { toPersianDigits } from "../../data/format";
import { decorateRentals, type RentalContract } from "../../data/rentals";
import { AppLoadingScreen } from "../../shell/start/AppLoadingScreen";
import { Badge } from "../../shell/ui/Badge";
import { Button } from "../../shell/ui/Button";
import { cn } from "../../shell/ui/cn";
import { rentalSpans } from "../rentalSpans";
import { CALENDAR_TEXTS as T } from "../texts";
import { useAllRentalItems } from "../useAllRentalItems";
import {
  contractLabel,
  doubleBookingText,
  isOutOn,
  monthCell,
  monthFrames,
  monthTime,
  openContractsText,
  spansByItem,
} from "./calendarGrid";

export function RentalCalendarTab() {
  const rentals = useRentals();
  const { items, loaded: itemsLoaded } = useAllRentalItems();
  const [contracts, setContracts] = useState<RentalContract[]>([]);
  const [today] = useState(getTodayJalali);
  const thisYear = parseJalali(today)?.y ?? 1403;
  const [year, setYear] = useState(thisYear);

  useEffect(() => {
    let current = true;
    let asked = 0;
    const read = () => {
      const ticket = ++asked;
      void rentals.getRentalsList().then((rows) => {
        if (current && ticket === asked) setContracts(rows);
      });
    };
    read();
    window.addEventListener(DATA_UPDATED_EVENT, read);
    return () => {
      current = false;
      window.removeEventListener(DATA_UPDATED_EVENT, read);
    };
  }, [rentals]);

  const spans = useMemo(() => rentalSpans(decorateRentals(contracts, items)), [contracts, items]);
  const byItem = useMemo(() => spansByItem(spans), [spans]);
  const frames = useMemo(() => monthFrames(year), [year]);
  const nameOf = useMemo(() => {
    const names = new Map(items.map((i) => [i.id, i.name]));
    return (id: string) => names.get(id) ?? "";
  }, [items]);
  const doubles = useMemo(() => doubleBookingText(spans, nameOf), [spans, nameOf]);
  const opens = useMemo(() => openContractsText(spans, nameOf), [spans, nameOf]);
  const todayNumber = jalaliDayNumber(today);
  const now = parseJalali(today);

  if (!itemsLoaded && items.length === 0) return <AppLoadingScreen />;
  if (items.length === 0) return <p className="rounded-lg border bg-card p-6 text-center text-muted-foreground">{T.noItems}</p>;

  return (
    <div className="grid gap-3" data-testid="rental-calendar">
      <div className="flex flex-wrap items-center justify-between gap-3">
        <div className="flex items-center gap-2">
          <Button variant="outline" size="sm" onClick={() => setYear((y) => y - 1)}>
            <ChevronRight aria-hidden="true" />
            {T.previousYear}
          </Button>
          <span className="min-w-14 text-center font-bold" data-testid="calendar-year">
            {toPersianDigits(String(year))}
          </span>
          <Button variant="outline" size="sm" onClick={() => setYear((y) => y + 1)}>
            {T.nextYear}
            <ChevronLeft aria-hidden="true" />
          </Button>
          <Button variant="ghost" size="sm" onClick={() => setYear(thisYear)}>
            {T.thisYear}
          </Button>
        </div>
        <div className="flex items-center gap-3 text-xs text-muted-foreground">
          <span className="flex items-center gap-1">
            <span className="size-3 rounded-sm bg-primary" aria-hidden="true" />
            {T.legendBooked}
          </span>
          <span className="flex items-center gap-1">
            <span className="size-3 rounded-sm border border-dashed" aria-hidden="true" />
            {T.legendFree}
          </span>
          <span className="flex items-center gap-1">
            <span className="size-3 rounded-sm ring-2 ring-primary" aria-hidden="true" />
            {T.legendToday}
          </span>
        </div>
      </div>
      {doubles && (
        <p className="rounded-md border border-destructive/40 bg-destructive/10 p-2 text-sm text-destructive" data-testid="calendar-double">
          {T.doubleIntro}
          {doubles}
          {T.doubleOutro}
        </p>
      )}
      {opens && (
        <p className="text-sm text-muted-foreground" data-testid="calendar-open">
          {T.openIntro}
          {opens}
          {T.openOutro}
        </p>
      )}
      {contracts.length === 0 && <p className="text-sm text-muted-foreground">{T.noContracts(year)}</p>}
      <div className="overflow-x-auto rounded-lg border">
        <table className="w-full border-collapse text-sm" data-testid="calendar-grid">
          <thead>
            <tr className="bg-muted/50">
              <th className="sticky start-0 z-10 bg-muted p-2 text-start">{T.monthColumn}</th>
              {items.map((item) => (
                <th key={item.id} className="min-w-28 p-2 text-center font-medium" data-testid="calendar-item">
                  <div>{item.name}</div>
                  <div className="text-xs font-normal text-muted-foreground">
                    {item.isActive ? (item.code ? toPersianDigits(item.code) : "") : T.archived}
                  </div>
                </th>
              ))}
            </tr>
          </thead>
          <tbody>
            {frames.map((frame) => {
              const time = monthTime(year, frame.m, today);
              return (
                <tr key={frame.m} className={cn("border-t", time === "past" && "opacity-60")} data-testid="calendar-month">
                  <th className="sticky start-0 z-10 bg-card p-2 text-start font-medium">
                    <span className="flex items-center gap-1.5">
                      {frame.name}
                      {time === "current" && <Badge>{T.thisMonth}</Badge>}
                      {time === "past" && <Badge variant="outline">{T.past}</Badge>}
                    </span>
                  </th>
                  {items.map((item) => {
                    const cell = monthCell(frame, byItem.get(item.id) ?? []);
                    const width = Math.round((cell.bookedDays / frame.length) * 100);
                    return (
                      <td
                        key={item.id}
                        className="p-2"
                        title={cell.contracts.map(contractLabel).join("، ") || undefined}
                        data-testid="calendar-cell"
                        data-booked={cell.bookedDays}
                      >
                        <div
                          className={cn(
                            "h-2 overflow-hidden rounded-full",
                            cell.bookedDays === 0 ? "border border-dashed" : "bg-muted",
                            time === "current" && cell.bookedDays > 0 && "ring-2 ring-primary",
                          )}
                        >
                          <div
                            className={cn("h-full", time === "past" ? "bg-muted-foreground/50" : "bg-primary")}
                            style={{ width: `${width}%` }}
                          />
                        </div>
                        <div className="mt-1 text-center text-xs">
                          {cell.bookedDays === 0 ? T.free : cell.freeDays === 0 ? T.fullMonth : T.bookedDays(cell.bookedDays)}
                        </div>
                      </td>
                    );
                  })}
                </tr>
              );
            })}
            <tr className="border-t bg-muted/30" data-testid="calendar-today">
              <th className="sticky start-0 z-10 bg-muted p-2 text-start font-medium">{now ? T.todayRow(now.m, now.d) : ""}</th>
              {items.map((item) => (
                <td key={item.id} className="p-2 text-center">
                  {isOutOn(byItem.get(item.id) ?? [], todayNumber) ? (
                    <Badge variant="secondary">{T.rented}</Badge>
                  ) : (
                    <Badge variant="outline">{T.free}</Badge>
                  )}
                </td>
              ))}
            </tr>
          </tbody>
        </table>
      </div>
      <p className="text-xs text-muted-foreground">{T.footnote}</p>
    </div>
  );
}
