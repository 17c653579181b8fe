// The home page "/dashboard": the business at a glance. It only reads.
import { ArrowLeft, FilePlus2, Package, ShoppingBag, Truck, UserPlus, Users } from "lucide-react";
import { lazy, Suspense, useMemo } from "react";
import { Link, useNavigate } from "react-router";
import { useCurrency, useLocale, useSettings } from "../../data/context";
import { getTodayDate } from "../../data/format";
import { getVornaData } from "../layout/productIdentity";
import { Button } from "../ui/Button";
import { Card, CardContent, CardHeader, CardTitle } from "../ui/Card";
import { PageHeader } from "../ui/PageHeader";
import { Skeleton } from "../ui/Skeleton";
import { FigureCards } from "./FigureCards";
import { DueChequesCard, FollowUpsCard } from "./FollowUpTables";
import { HomeChartsSkeleton } from "./HomeChartsSkeleton";
import { RecentInvoicesCard } from "./RecentInvoicesCard";
import { SHORTCUTS, HOME_TEXTS as T } from "./texts";
import { useHomeCharts, useHomeData } from "./useHomeData";

// The drawing code of the charts is large: the page's figures are asked for before it loads.
const HomeCharts = lazy(() => import("./HomeCharts").then((module) => ({ default: module.HomeCharts })));

const SHORTCUT_ICONS = [FilePlus2, Users, ShoppingBag, Truck, Package];

function HomeSkeleton() {
  return (
    <div role="status" aria-busy="true" aria-label={T.loading} className="grid gap-4">
      <span className="sr-only">{T.loading}</span>
      <Skeleton className="h-10 w-64" />
      <div className="grid gap-4 sm:grid-cols-2 xl:grid-cols-4">
        {[0, 1, 2, 3].map((i) => (
          <Skeleton key={i} className="h-28" />
        ))}
      </div>
      <Skeleton className="h-32" />
      <Skeleton className="h-64" />
    </div>
  );
}

function WelcomeCard() {
  const navigate = useNavigate();
  return (
    <Card data-testid="welcome-card" className="items-center py-12 text-center">
      <CardHeader className="items-center">
        <CardTitle className="text-2xl">{T.welcome(getVornaData().name)}</CardTitle>
      </CardHeader>
      <CardContent className="grid justify-items-center gap-6">
        <p className="max-w-lg text-muted-foreground">{T.welcomeLine}</p>
        <div className="flex flex-wrap justify-center gap-3">
          <Button variant="outline" onClick={() => navigate("/dashboard/customers")}>
            <UserPlus aria-hidden="true" />
            {T.addCustomers}
          </Button>
          <Button onClick={() => navigate("/dashboard/invoice")}>
            <FilePlus2 aria-hidden="true" />
            {T.createInvoice}
          </Button>
        </div>
      </CardContent>
    </Card>
  );
}

function Shortcuts() {
  return (
    <section aria-labelledby="home-shortcuts" className="grid gap-3">
      <h2 id="home-shortcuts" className="text-lg font-semibold">
        {T.shortcuts}
      </h2>
      <div className="grid gap-3 sm:grid-cols-2 lg:grid-cols-5">
        {SHORTCUTS.map((s, i) => {
          const Icon = SHORTCUT_ICONS[i] ?? FilePlus2;
          return (
            <Link
              key={s.href}
              to={s.href}
              data-testid="shortcut"
              className="group flex items-start gap-3 rounded-xl border bg-card p-4 shadow-sm transition hover:border-primary/50 hover:shadow-md"
            >
              <span className="grid size-9 shrink-0 place-items-center rounded-lg bg-primary/10 text-primary [&_svg]:size-4">
                <Icon aria-hidden="true" />
              </span>
              <span className="grid min-w-0 gap-1">
                <span className="flex items-center gap-1 font-medium">
                  {s.title}
                  <ArrowLeft aria-hidden="true" className="size-3 opacity-0 transition group-hover:opacity-100" />
                </span>
                <span className="text-xs text-muted-foreground">{s.description}</span>
              </span>
            </Link>
          );
        })}
      </div>
    </section>
  );
}

export function HomePage() {
  const { isLoading } = useSettings();
  const { userLocale } = useLocale();
  const { currency } = useCurrency();
  // Sales are dated in the shop's calendar, so today is taken in it too.
  const today = useMemo(() => (isLoading ? null : getTodayDate(userLocale)), [isLoading, userLocale]);
  const data = useHomeData(today);
  const charts = useHomeCharts(today, currency);

  if (!today || (!data.counts && !data.settled)) return <HomeSkeleton />;

  const empty = data.counts !== null && data.counts.invoices === 0 && data.counts.customers === 0;
  return (
    <div data-testid="home-page" className="grid gap-6">
      <PageHeader title={T.title} description={`${T.subtitle}${today}`} />
      {empty ? (
        <WelcomeCard />
      ) : (
        <>
          <FigureCards
            currency={currency}
            stats={data.stats}
            counts={data.counts}
            chequeCount={data.cheques?.count ?? null}
            followUps={data.followUps}
            onFollowUps={() => document.getElementById("follow-ups")?.scrollIntoView({ behavior: "smooth", block: "start" })}
          />
          <Shortcuts />
          {data.cheques && <DueChequesCard cheques={data.cheques} />}
          {data.followUps && <FollowUpsCard followUps={data.followUps} />}
          {data.recent && <RecentInvoicesCard invoices={data.recent} />}
          <Suspense fallback={<HomeChartsSkeleton />}>
            <HomeCharts charts={charts} currency={currency} jalaliNames={userLocale === "fa"} />
          </Suspense>
        </>
      )}
    </div>
  );
}
