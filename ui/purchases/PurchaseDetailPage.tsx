// "/dashboard/purchases/preview": one purchase with its supplier, lines, totals, bank details
// and payment history; where payments are recorded and cheques collected, and the purchase
// closed or deleted.
import { ArrowRight, FilePen, FileSearch, Printer } from "lucide-react";
import { type ReactNode, useEffect, useRef } from "react";
import { Link, useNavigate, useSearchParams } from "react-router";
import { formatCard, formatCurrency, formatIban, formatNumber, toPersianNumber } from "../data/format";
import type { Purchase } from "../data/purchases";
import { Badge, type BadgeVariant } from "../shell/ui/Badge";
import { Button } from "../shell/ui/Button";
import { Card, CardContent, CardHeader, CardTitle } from "../shell/ui/Card";
import { PageHeader } from "../shell/ui/PageHeader";
import { Skeleton } from "../shell/ui/Skeleton";
import { EmptyState, Table, TableBody, TableCell, TableHead, TableHeader, TableRow } from "../shell/ui/Table";
import { Tooltip } from "../shell/ui/Tooltip";
import { PurchaseQuickSearch } from "./PurchaseQuickSearch";
import { ClosePurchaseDialog } from "./purchaseDetail/ClosePurchaseDialog";
import { DeletePurchaseDialog } from "./purchaseDetail/DeletePurchaseDialog";
import { purchaseDetailStatus, unitBadges } from "./purchaseDetail/detailFigures";
import { DETAIL_TEXTS as T } from "./purchaseDetail/detailTexts";
import { PurchasePaymentDialog } from "./purchaseDetail/PurchasePaymentDialog";
import { PurchasePaymentHistory } from "./purchaseDetail/PurchasePaymentHistory";
import { usePurchaseDetail } from "./purchaseDetail/usePurchaseDetail";
import { PURCHASE_FORM_TEXTS as F } from "./purchaseForm/texts";

const STATUS: Record<ReturnType<typeof purchaseDetailStatus>, { text: string; variant: BadgeVariant }> = {
  paid: { text: T.paid, variant: "success" },
  partial: { text: T.partial, variant: "partial" },
  waiting: { text: T.waiting, variant: "destructive" },
};

const address = (page: string, id: string) => `/dashboard/purchases/${page}?id=${encodeURIComponent(id)}`;

const text = (value: unknown): string => (typeof value === "string" ? value : typeof value === "number" ? String(value) : "");

export function PurchaseDetailPage() {
  const navigate = useNavigate();
  const [params, setParams] = useSearchParams();
  const id = params.get("id");
  const state = usePurchaseDetail(id);
  const purchase = state.kind === "ready" ? state.purchase : null;
  const editable = purchase !== null && !purchase.isPaid && purchase.isClose !== true;

  const keys = useRef({ purchase, editable });
  keys.current = { purchase, editable };
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (!(event.ctrlKey || event.metaKey) || event.altKey) return;
      const current = keys.current.purchase;
      if (event.code === "KeyP" && current) {
        event.preventDefault();
        navigate(address("print", current.id));
      } else if (event.code === "KeyE" && current && keys.current.editable) {
        event.preventDefault();
        navigate(address("edit", current.id));
      }
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [navigate]);

  const header = (
    <PageHeader
      title={T.title}
      icon={<FileSearch aria-hidden="true" />}
      titleExtra={
        purchase && (
          <span className="font-normal text-muted-foreground" data-testid="header-number">
            (<span dir="ltr">#{toPersianNumber(purchase.purchaseNumber ?? "")}</span>)
          </span>
        )
      }
      actions={
        <>
          <Button variant="ghost" onClick={() => navigate(-1)}>
            <ArrowRight aria-hidden="true" />
            {T.back}
          </Button>
          <div className="w-72">
            <PurchaseQuickSearch autoFocus={!id} onData={(found) => setParams({ id: found.id }, { replace: true })} />
          </div>
          <Button variant="outline" disabled={!editable} onClick={() => purchase && navigate(address("edit", purchase.id))}>
            <FilePen aria-hidden="true" />
            {T.edit}
          </Button>
          <Tooltip content={T.printHint}>
            <Button variant="outline" disabled={!purchase} onClick={() => purchase && navigate(address("print", purchase.id))}>
              <Printer aria-hidden="true" />
              {T.print}
            </Button>
          </Tooltip>
          {purchase && (
            <>
              <PurchasePaymentDialog purchase={purchase} size="default" />
              <ClosePurchaseDialog purchase={purchase} size="default" />
              <DeletePurchaseDialog purchase={purchase} size="default" onSuccess={() => navigate("/dashboard/purchases")} />
            </>
          )}
        </>
      }
    />
  );

  let body: ReactNode;
  if (state.kind === "loading") body = <Skeleton className="h-96 w-full" />;
  else if (state.kind === "none")
    body = (
      <EmptyState
        title={F.noneChosen}
        action={
          <p className="max-w-sm text-sm text-muted-foreground">
            {F.chooseBefore}
            <strong>{T.chooseForView}</strong> {F.chooseAfter}
          </p>
        }
      />
    );
  else if (state.kind === "missing") body = <EmptyState title={F.notFound} description={F.notFoundHint} />;
  else body = <PurchaseDetailBody purchase={state.purchase} bounced={state.bounced} />;

  return (
    <div className="grid grid-cols-[minmax(0,1fr)] gap-4" data-testid="purchase-detail">
      {header}
      {body}
    </div>
  );
}

function Row({ label, children, testId }: { label: ReactNode; children: ReactNode; testId?: string }) {
  return (
    <div className="flex items-center justify-between gap-2 text-sm" data-testid={testId}>
      <span className="text-muted-foreground">{label}</span>
      <span className="tabular-nums">{children}</span>
    </div>
  );
}

function PurchaseDetailBody({ purchase, bounced }: { purchase: Purchase; bounced: ReadonlySet<string> }) {
  const currency = purchase.currency ?? "IRT";
  const money = (amount: unknown) => formatCurrency(Number(amount) || 0, currency);
  const status = STATUS[purchaseDetailStatus(purchase)];
  const supplier = (purchase.supplier ?? {}) as Record<string, unknown>;
  const supplierId = text(supplier.id) || purchase.supplierId || "";
  const phones = [supplier.phone, supplier.secondPhone, supplier.localPhone].map(text).filter((p) => p !== "");
  const type = text(supplier.type) || text((supplier.data as Record<string, unknown> | undefined)?.type) || T.defaultType;
  const lines = purchase.items ?? [];
  const { units, total: allItems } = unitBadges(lines, T.defaultUnit);
  const c = purchase.calculations ?? {};
  const bank = purchase.bankDetails;
  const taxRate = Number(purchase.taxRate) || 0;

  return (
    <>
      <div className="flex items-center gap-3">
        <h2 className="text-xl font-bold">{T.heading}</h2>
        <Badge variant={status.variant} data-testid="purchase-status">
          {status.text}
        </Badge>
      </div>
      <div className="grid gap-4 md:grid-cols-2">
        <Card>
          <CardHeader className="flex-row items-center justify-between gap-2">
            <CardTitle>{T.supplierCard}</CardTitle>
            {supplierId && (
              <Link
                className="text-sm text-primary hover:underline"
                to={`/dashboard/purchases/suppliers/supplier?id=${encodeURIComponent(supplierId)}`}
              >
                {T.profile}
              </Link>
            )}
          </CardHeader>
          <CardContent className="grid gap-1 text-sm">
            <p className="font-medium">
              {text(supplier.name)} <span className="text-muted-foreground">{T.personType(type)}</span>
            </p>
            {phones.length > 0 && (
              <p dir="ltr" className="text-end">
                {toPersianNumber(phones.join(" - "))}
              </p>
            )}
          </CardContent>
        </Card>
        <Card>
          <CardHeader>
            <CardTitle>{T.invoiceCard}</CardTitle>
          </CardHeader>
          <CardContent className="grid gap-1">
            <Row label={T.number}>{toPersianNumber(purchase.purchaseNumber ?? "")}</Row>
            <Row label={T.issueDate}>{purchase.issueDate ? toPersianNumber(purchase.issueDate) : "---"}</Row>
            {purchase.dueDate && <Row label={T.dueDate}>{toPersianNumber(purchase.dueDate)}</Row>}
          </CardContent>
        </Card>
      </div>

      <Card>
        <CardContent>
          <Table data-testid="purchase-lines">
            <TableHeader>
              <TableRow>
                <TableHead>{T.row}</TableHead>
                <TableHead>{T.description}</TableHead>
                <TableHead>{T.quantity}</TableHead>
                <TableHead>{T.unit}</TableHead>
                <TableHead>{T.unitPrice}</TableHead>
                <TableHead>{T.lineTotal}</TableHead>
              </TableRow>
            </TableHeader>
            <TableBody>
              {lines.map((item, index) => {
                const quantity = Number(item.quantity) || 0;
                const price = Number(item.unitPrice) || 0;
                const lineTotal = Number(item.total) || quantity * price;
                return (
                  <TableRow key={item.id ?? index}>
                    <TableCell>{toPersianNumber(index + 1)}</TableCell>
                    <TableCell>
                      <p>{item.description}</p>
                      {(item.extraDescriptions ?? [])
                        .filter((extra) => typeof extra === "string" && extra.trim() !== "")
                        .map((extra) => (
                          <p key={extra} className="text-xs text-muted-foreground">
                            • {extra}
                          </p>
                        ))}
                    </TableCell>
                    <TableCell>{formatNumber(quantity)}</TableCell>
                    <TableCell>{item.unit || T.defaultUnit}</TableCell>
                    <TableCell className="whitespace-nowrap">{money(price)}</TableCell>
                    <TableCell className="whitespace-nowrap">{money(lineTotal)}</TableCell>
                  </TableRow>
                );
              })}
              <TableRow>
                <TableCell colSpan={6}>
                  <div className="flex flex-wrap items-center gap-2 text-sm">
                    {T.itemCount}
                    {units.map(([unit, quantity]) => (
                      <Badge key={unit} variant="secondary">
                        {formatNumber(quantity)} {unit}
                      </Badge>
                    ))}
                    {units.length > 1 && (
                      <span>
                        {T.allItems} {formatNumber(allItems)}
                      </span>
                    )}
                  </div>
                </TableCell>
              </TableRow>
            </TableBody>
          </Table>
        </CardContent>
      </Card>

      <div className="grid items-start gap-4 md:grid-cols-2">
        <div className="grid gap-4">
          {text(purchase.notes).trim() !== "" && (
            <Card>
              <CardHeader>
                <CardTitle>{T.notes}</CardTitle>
              </CardHeader>
              <CardContent className="whitespace-pre-wrap text-sm">{purchase.notes}</CardContent>
            </Card>
          )}
          {bank && (
            <Card data-testid="purchase-bank">
              <CardHeader>
                <CardTitle>{T.paymentInfo}</CardTitle>
              </CardHeader>
              <CardContent className="grid gap-1">
                {bank.bankName && <Row label={T.bankName}>{bank.bankName}</Row>}
                {bank.holderName && <Row label={T.holderName}>{bank.holderName}</Row>}
                {bank.account && <Row label={T.account}>{toPersianNumber(bank.account)}</Row>}
                {bank.card && (
                  <Row label={T.card}>
                    <bdi dir="ltr">{toPersianNumber(formatCard(bank.card, "-"))}</bdi>
                  </Row>
                )}
                {bank.iban && (
                  <Row label={T.iban}>
                    <bdi dir="ltr">{toPersianNumber(formatIban(bank.iban))}</bdi>
                  </Row>
                )}
              </CardContent>
            </Card>
          )}
        </div>
        <Card data-testid="purchase-totals">
          <CardContent className="grid gap-1 pt-4">
            <Row label={T.subtotal}>{money(c.subtotal)}</Row>
            {(Number(c.discountAmount) || 0) > 0 && <Row label={T.discount}>- {money(c.discountAmount)}</Row>}
            {(Number(c.taxAmount) || 0) > 0 && <Row label={T.tax(formatNumber(taxRate))}>{money(c.taxAmount)}</Row>}
            <Row label={T.total}>{money(c.total)}</Row>
            {(Number(c.actualPaid) || 0) > 0 && (
              <Row label={T.actualPaid} testId="detail-paid">
                {money(c.actualPaid)}
              </Row>
            )}
            {purchase.isPaid ? (
              <p className="font-semibold text-success">{T.settled}</p>
            ) : (
              <Row label={T.debt} testId="detail-debt">
                <span className="font-semibold text-destructive">{money(c.debt)}</span>
              </Row>
            )}
          </CardContent>
        </Card>
      </div>

      <PurchasePaymentHistory purchase={purchase} bounced={bounced} />
    </>
  );
}
