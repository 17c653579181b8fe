// "/dashboard/rentals": the rental items, the contracts with their receipts, and the occupancy
// calendar, each tab reading its own data.
import { KeyRound } from "lucide-react";
import { useEffect, useState } from "react";
import { useNavigate, useSearchParams } from "react-router";
import { PageHeader } from "../shell/ui/PageHeader";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "../shell/ui/Tabs";
import { RentalCalendarTab } from "./calendar/RentalCalendarTab";
import { RentalContractsTab } from "./contracts/RentalContractsTab";
import { RentalItemsTab } from "./items/RentalItemsTab";
import { RENTALS_PATH, type RentalTab, requestedTab } from "./rentalTabs";
import { PAGE_TEXTS as T } from "./texts";

export function RentalsPage() {
  const [params] = useSearchParams();
  const navigate = useNavigate();
  const [tab, setTab] = useState<RentalTab>(() => requestedTab(params.get("tab")) ?? "items");

  // A known "?tab=" is taken once and the address loses its query; an unknown one stays.
  const asked = requestedTab(params.get("tab"));
  useEffect(() => {
    if (!asked) return;
    setTab(asked);
    navigate(RENTALS_PATH, { replace: true });
  }, [asked, navigate]);

  return (
    <div className="grid gap-4" dir="rtl" data-testid="rentals-page">
      <PageHeader title={T.title} description={T.subtitle} icon={<KeyRound aria-hidden="true" />} />
      <Tabs value={tab} onValueChange={(v) => setTab(requestedTab(v) ?? "items")}>
        <TabsList>
          <TabsTrigger value="items">{T.tabItems}</TabsTrigger>
          <TabsTrigger value="rentals">{T.tabContracts}</TabsTrigger>
          <TabsTrigger value="calendar">{T.tabCalendar}</TabsTrigger>
        </TabsList>
        <TabsContent value="items" className="mt-3">
          <RentalItemsTab />
        </TabsContent>
        <TabsContent value="rentals" className="mt-3">
          <RentalContractsTab />
        </TabsContent>
        <TabsContent value="calendar" className="mt-3">
          <RentalCalendarTab />
        </TabsContent>
      </Tabs>
    </div>
  );
}
