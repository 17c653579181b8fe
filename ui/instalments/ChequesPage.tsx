// "/dashboard/cheques": the cheque register. It calls the register's operations directly (so
// its own changes announce nothing) and reloads after each one and whenever another screen
// announces a change.
import { ArrowLeftRight, Ban, CheckCircle2, FileCheck, Image, Pencil, Plus, RotateCcw, Trash2, Undo2 } from "lucide-react";
import { useCallback, useEffect, useState } from "react";
import { toast } from "sonner";
import { countOverdueCheques, getCheques, getChequesSummary, type Cheque, type ChequesSummary } from "../data/cheques";
import { DATA_UPDATED_EVENT } from "../data/context";
import { formatCurrency, getTodayDate, toPersianNumber } from "../data/format";
import { DataTablePagination } from "../documents/DataTablePagination";
import { Badge } from "../shell/ui/Badge";
import { Button } from "../shell/ui/Button";
import { Card, CardContent, CardHeader, CardTitle } from "../shell/ui/Card";
import { ConfirmDialog } from "../shell/ui/ConfirmDialog";
import { Input } from "../shell/ui/Input";
import { Label } from "../shell/ui/Label";
import { PageHeader } from "../shell/ui/PageHeader";
import { Select, SelectContent, SelectItem, SelectTrigger, SelectValue } from "../shell/ui/Select";
import { Switch } from "../shell/ui/Switch";
import { Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "../shell/ui/Table";
import { ToggleGroup } from "../shell/ui/ToggleGroup";
import { actionRequest, type ActionKind, type ActionRequest } from "./cheques/chequeActions";
import { ChequeDirectionBadges, ChequePartyName, ChequeSourceLabel, ChequeStatusBadge } from "./cheques/ChequeLabels";
import { holderOf, isOverdue, issuerOf, rowActions, type ActionState } from "./cheques/chequeRules";
import { ChequeSummaryCards } from "./cheques/ChequeSummaryCards";
import { ManualChequeDialog } from "./cheques/ManualChequeDialog";
import { ChequePictureDialog } from "./cheques/ChequePictureDialog";
import { ChequeTransferDialog } from "./cheques/ChequeTransferDialog";
import { useCurrency } from "../data/context";
import {
  ACTION_TEXTS as A,
  COLUMN_TEXTS as C,
  LABEL_TEXTS as L,
  MANUAL_TEXTS as M,
  PICTURE_TEXTS as P,
  REGISTER_TEXTS as T,
  TRANSFER_TEXTS as X,
} from "./cheques/texts";
import { useSaveGuard } from "../shell/ui/useSaveGuard";

const PAGE_SIZE = 15;
const SEARCH_DELAY_MS = 400;

type Direction = "all" | "incoming" | "outgoing";
type Status = "all" | "pending" | "collected" | "bounced";
type TransferFilter = "all" | "mine" | "transferred";

interface Filters {
  direction: Direction;
  status: Status;
  transferFilter: TransferFilter;
  search: string;
  overdueOnly: boolean;
}

async function readPage(page: number, filters: Filters): Promise<{ rows: Cheque[]; total: number }> {
  // The overdue-only list is a condition of the same paged query, so only a page is ever read.
  const answer = await getCheques(page, PAGE_SIZE, {
    status: filters.status,
    direction: filters.direction,
    search: filters.search,
    transferFilter: filters.transferFilter,
    overdueBefore: filters.overdueOnly ? getTodayDate("fa") : null,
  });
  return { rows: answer.data, total: answer.totalCount };
}

function ActionButton({
  state,
  title,
  icon,
  onClick,
  testId,
  busy,
}: {
  state: ActionState;
  title: string;
  icon: React.ReactNode;
  onClick: () => void;
  testId: string;
  busy: boolean;
}) {
  if (state.kind === "hidden") return null;
  const disabled = state.kind === "disabled" || busy;
  const label = state.kind === "disabled" ? state.title : title;
  return (
    <Button
      type="button"
      size="icon-sm"
      variant="ghost"
      title={label}
      aria-label={label}
      disabled={disabled}
      onClick={onClick}
      data-testid={testId}
    >
      {icon}
    </Button>
  );
}

export function ChequesPage() {
  const [filters, setFilters] = useState<Filters>({
    direction: "all",
    status: "all",
    transferFilter: "all",
    search: "",
    overdueOnly: false,
  });
  const [typed, setTyped] = useState("");
  const [page, setPage] = useState(1);
  const [rows, setRows] = useState<Cheque[]>([]);
  const [total, setTotal] = useState(0);
  const [loading, setLoading] = useState(true);
  const [summary, setSummary] = useState<ChequesSummary | null>(null);
  const [overdue, setOverdue] = useState(0);
  const [request, setRequest] = useState<ActionRequest | null>(null);
  const [busy, setBusy, claimBusy] = useSaveGuard();
  const [reloads, setReloads] = useState(0);
  // The manual cheque dialog: closed, adding (null) or editing a cheque.
  const [manual, setManual] = useState<{ cheque: Cheque | null } | null>(null);
  const [transferring, setTransferring] = useState<Cheque | null>(null);
  const [picture, setPicture] = useState<string | null>(null);
  const { currency } = useCurrency();

  // The search is taken 400 ms after the last key.
  useEffect(() => {
    const timer = window.setTimeout(() => {
      setFilters((f) => (f.search === typed.trim() ? f : { ...f, search: typed.trim() }));
      setPage(1);
    }, SEARCH_DELAY_MS);
    return () => window.clearTimeout(timer);
  }, [typed]);

  const reload = useCallback(() => setReloads((n) => n + 1), []);

  // biome-ignore lint/correctness/useExhaustiveDependencies: `reloads` asks for the same page again after an action
  useEffect(() => {
    let current = true;
    setLoading(true);
    Promise.all([readPage(page, filters), getChequesSummary()])
      .then(([list, sums]) => {
        if (!current) return;
        setRows(list.rows);
        setTotal(list.total);
        setSummary(sums);
      })
      .catch((err) => {
        console.error("Error loading cheques:", err);
        if (current) toast.error(T.loadFailed);
      })
      .finally(() => {
        if (current) setLoading(false);
      });
    return () => {
      current = false;
    };
  }, [page, filters, reloads]);

  // biome-ignore lint/correctness/useExhaustiveDependencies: `reloads` counts again after an action
  useEffect(() => {
    let current = true;
    countOverdueCheques(getTodayDate("fa"))
      .then((n) => {
        if (current) setOverdue(n);
      })
      .catch((err) => console.error("Error counting overdue cheques:", err));
    return () => {
      current = false;
    };
  }, [reloads]);

  useEffect(() => {
    window.addEventListener(DATA_UPDATED_EVENT, reload);
    return () => window.removeEventListener(DATA_UPDATED_EVENT, reload);
  }, [reload]);

  const setFilter = <K extends keyof Filters>(field: K, value: Filters[K]) => {
    setFilters((f) => ({ ...f, [field]: value }));
    setPage(1);
  };

  const ask = (kind: ActionKind, cheque: Cheque) => setRequest(actionRequest(kind, cheque));

  const confirm = async (): Promise<boolean> => {
    if (!request || busy) return false;
    if (!claimBusy()) return false;
    try {
      const outcome = await request.run();
      if (outcome.ok) toast.success(outcome.title, outcome.description ? { description: outcome.description } : undefined);
      else toast.error(outcome.message);
      return true;
    } finally {
      setBusy(false);
      reload();
    }
  };

  return (
    <div className="grid grid-cols-[minmax(0,1fr)] gap-4" data-testid="cheques-page">
      <PageHeader title={T.title} icon={<FileCheck aria-hidden="true" />} />
      <ChequeSummaryCards summary={summary} overdue={overdue} />

      <Card>
        <CardContent className="flex flex-wrap items-end gap-3 p-4">
          <ToggleGroup
            aria-label={C.direction}
            value={filters.direction}
            onValueChange={(direction) => setFilter("direction", direction)}
            choices={[
              { value: "all", label: T.all },
              { value: "incoming", label: T.incoming },
              { value: "outgoing", label: T.outgoing },
            ]}
          />
          <ToggleGroup
            aria-label={T.transferred}
            value={filters.transferFilter}
            onValueChange={(transferFilter) => setFilter("transferFilter", transferFilter)}
            choices={[
              { value: "all", label: T.allCheques },
              { value: "mine", label: T.mine },
              { value: "transferred", label: T.transferred },
            ]}
          />
          <Select dir="rtl" value={filters.status} onValueChange={(status) => setFilter("status", status as Status)}>
            <SelectTrigger className="w-44" aria-label={C.status} data-testid="status-filter">
              <SelectValue />
            </SelectTrigger>
            <SelectContent>
              <SelectItem value="all">{T.allStatuses}</SelectItem>
              <SelectItem value="pending">{T.pending}</SelectItem>
              <SelectItem value="collected">{T.collected}</SelectItem>
              <SelectItem value="bounced">{T.bounced}</SelectItem>
            </SelectContent>
          </Select>
          <div className="flex items-center gap-2">
            <Switch id="overdue-only" checked={filters.overdueOnly} onCheckedChange={(on) => setFilter("overdueOnly", on)} />
            <Label htmlFor="overdue-only">{T.overdueOnly}</Label>
          </div>
          <Input
            className="min-w-64 flex-1"
            placeholder={T.search}
            value={typed}
            onChange={(event) => setTyped(event.target.value)}
            data-testid="cheque-search"
          />
        </CardContent>
      </Card>

      <Card>
        <CardHeader className="flex-row items-center gap-2">
          <CardTitle>{T.list}</CardTitle>
          <Badge variant="secondary" data-testid="cheque-total">
            {T.count(toPersianNumber(total))}
          </Badge>
          <Button className="ms-auto" size="sm" onClick={() => setManual({ cheque: null })} data-testid="add-manual-cheque">
            <Plus aria-hidden="true" />
            {M.add}
          </Button>
        </CardHeader>
        <CardContent>
          {loading && rows.length === 0 ? (
            <p className="py-6 text-center text-sm text-muted-foreground">{T.loading}</p>
          ) : rows.length === 0 ? (
            <p className="py-6 text-center text-sm text-muted-foreground">{T.empty}</p>
          ) : (
            <Table className="[&_td]:px-2 [&_th]:px-2">
              <TableHeader>
                <TableRow>
                  {[C.row, C.status, C.direction, C.numberBank, C.payerPayee, C.issuer, C.holder, C.due, C.amount, C.source, C.actions].map(
                    (h) => (
                      <TableHead key={h}>{h}</TableHead>
                    ),
                  )}
                </TableRow>
              </TableHeader>
              <TableBody>
                {rows.map((cheque, index) => {
                  const actions = rowActions(cheque, A);
                  const late = isOverdue(cheque);
                  return (
                    <TableRow key={cheque.id} data-testid="cheque-row">
                      <TableCell>{toPersianNumber((page - 1) * PAGE_SIZE + index + 1)}</TableCell>
                      <TableCell>
                        <ChequeStatusBadge status={cheque.status} />
                      </TableCell>
                      <TableCell>
                        <ChequeDirectionBadges cheque={cheque} />
                      </TableCell>
                      <TableCell>
                        <div className="grid min-w-20 [overflow-wrap:anywhere]">
                          <span>{cheque.number ? toPersianNumber(cheque.number) : L.none}</span>
                          <span className="text-xs text-muted-foreground">{cheque.bankName}</span>
                        </div>
                      </TableCell>
                      <TableCell>
                        {cheque.payerName || cheque.payeeName ? (
                          <div className="grid text-xs">
                            {cheque.payerName && <span>{L.payer(cheque.payerName)}</span>}
                            {cheque.payeeName && <span>{L.payee(cheque.payeeName)}</span>}
                          </div>
                        ) : (
                          L.none
                        )}
                      </TableCell>
                      <TableCell data-testid="cheque-issuer">
                        <ChequePartyName party={issuerOf(cheque)} />
                      </TableCell>
                      <TableCell data-testid="cheque-holder">
                        <ChequePartyName party={holderOf(cheque)} />
                      </TableCell>
                      <TableCell className={late ? "font-bold text-destructive" : undefined} data-testid="cheque-due">
                        {toPersianNumber(cheque.dueDate)}
                      </TableCell>
                      <TableCell>{formatCurrency(cheque.amount, cheque.currency)}</TableCell>
                      <TableCell>
                        <ChequeSourceLabel cheque={cheque} />
                      </TableCell>
                      <TableCell>
                        {/* Three to a line: the eleven columns fit the default window. */}
                        <div className="grid w-max grid-cols-3 items-center gap-0.5">
                          <ActionButton
                            state={actions.collect}
                            title={A.collect}
                            icon={<CheckCircle2 aria-hidden="true" />}
                            onClick={() => ask("collect", cheque)}
                            testId="action-collect"
                            busy={busy}
                          />
                          <ActionButton
                            state={actions.transfer}
                            title={X.action}
                            icon={<ArrowLeftRight aria-hidden="true" />}
                            onClick={() => setTransferring(cheque)}
                            testId="action-transfer"
                            busy={busy}
                          />
                          <ActionButton
                            state={actions.revert}
                            title={A.revert}
                            icon={<RotateCcw aria-hidden="true" />}
                            onClick={() => ask("revert", cheque)}
                            testId="action-revert"
                            busy={busy}
                          />
                          <ActionButton
                            state={actions.bounce}
                            title={actions.bounce.undo ? A.unbounce : A.bounce}
                            icon={actions.bounce.undo ? <Undo2 aria-hidden="true" /> : <Ban aria-hidden="true" />}
                            onClick={() => ask(actions.bounce.undo ? "unbounce" : "bounce", cheque)}
                            testId={actions.bounce.undo ? "action-unbounce" : "action-bounce"}
                            busy={busy}
                          />
                          <ActionButton
                            state={actions.edit}
                            title={M.edit}
                            icon={<Pencil aria-hidden="true" />}
                            onClick={() => setManual({ cheque })}
                            testId="action-edit"
                            busy={busy}
                          />
                          <ActionButton
                            state={cheque.image ? { kind: "enabled" } : { kind: "hidden" }}
                            title={P.action}
                            icon={<Image aria-hidden="true" />}
                            onClick={() => setPicture(cheque.image)}
                            testId="action-picture"
                            busy={false}
                          />
                          <ActionButton
                            state={actions.remove}
                            title={cheque.sourceType === "manual" ? A.deleteManual : A.deleteLinked}
                            icon={<Trash2 aria-hidden="true" />}
                            onClick={() => ask("delete", cheque)}
                            testId="action-delete"
                            busy={busy}
                          />
                        </div>
                      </TableCell>
                    </TableRow>
                  );
                })}
              </TableBody>
            </Table>
          )}
          <DataTablePagination
            currentPage={page}
            setCurrentPage={setPage}
            totalItems={total}
            itemsPerPage={PAGE_SIZE}
            itemName={T.itemName}
          />
        </CardContent>
      </Card>

      <ManualChequeDialog
        open={manual !== null}
        onOpenChange={(open) => {
          if (!open) setManual(null);
        }}
        cheque={manual?.cheque ?? null}
        defaultCurrency={currency}
        onSaved={reload}
      />

      <ChequeTransferDialog
        cheque={transferring}
        open={transferring !== null}
        onOpenChange={(open) => {
          if (!open) setTransferring(null);
        }}
        onDone={reload}
      />

      <ChequePictureDialog image={picture} onClose={() => setPicture(null)} />

      <ConfirmDialog
        open={request !== null}
        onOpenChange={(open) => {
          if (!open && !busy) setRequest(null);
        }}
        title={request?.title ?? ""}
        description={request?.description}
        actionLabel={request?.confirmLabel}
        cancelLabel={A.cancel}
        variant={request?.destructive ? "destructive" : "default"}
        onConfirm={confirm}
      />
    </div>
  );
}
