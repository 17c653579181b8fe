// The payroll page: the personnel file, and the monthly run beside it.
import { BadgeDollarSign } from "lucide-react";
import { PageHeader } from "../shell/ui/PageHeader";
import { Tabs, TabsContent, TabsList, TabsTrigger } from "../shell/ui/Tabs";
import { PersonnelTab } from "./personnel/PersonnelTab";
import { MonthlyPayrollRun } from "./run/MonthlyPayrollRun";
import { PAYROLL_PAGE_TEXTS as T } from "./personnel/texts";

export function PayrollPage() {
  return (
    <div className="grid gap-4" dir="rtl">
      <PageHeader title={T.title} description={T.subtitle} icon={<BadgeDollarSign aria-hidden="true" />} />
      <Tabs defaultValue="personnel">
        <TabsList>
          <TabsTrigger value="personnel">{T.tabPersonnel}</TabsTrigger>
          <TabsTrigger value="run">{T.tabRun}</TabsTrigger>
        </TabsList>
        <TabsContent value="personnel" className="mt-3">
          <PersonnelTab />
        </TabsContent>
        <TabsContent value="run" className="mt-3">
          <MonthlyPayrollRun />
        </TabsContent>
      </Tabs>
    </div>
  );
}
