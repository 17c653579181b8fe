// The frame of every page under "/dashboard": the menu, the header, the page, the help
// bubble and the background workers. It stays mounted while the user moves between dashboard pages.
import type { ReactNode } from "react";
import { useLocation } from "react-router";
import { useSettings } from "../../data/context";
import { HelpBubble } from "../help/HelpBubble";
import { usePageHelp } from "../help/pageHelpSource";
import { StartupWorkNotice } from "../start/StartupWorkNotice";
import { AppHeader } from "./AppHeader";
import { AppSidebar } from "./AppSidebar";
import { DashboardWorkers } from "./DashboardWorkers";
import { SidebarProvider } from "./SidebarContext";

function PageHelp() {
  const { pathname } = useLocation();
  const { settings, isLoading } = useSettings();
  const help = usePageHelp(pathname, !isLoading && settings?.showMascot !== false);
  if (!help) return null;
  return <HelpBubble help={help} pathname={pathname} greet={pathname === "/dashboard"} />;
}

export function DashboardLayout({ children }: { children: ReactNode }) {
  return (
    <SidebarProvider>
      <div dir="rtl" className="flex min-h-svh w-full">
        <AppSidebar />
        <div className="relative flex min-w-0 flex-1 flex-col">
          <div aria-hidden="true" className="app-backdrop pointer-events-none fixed inset-0 -z-10 print:hidden" />
          <AppHeader />
          <main className="flex flex-1 flex-col gap-4 p-4">
            {children}
            <PageHelp />
            <DashboardWorkers />
          </main>
          <StartupWorkNotice />
        </div>
      </div>
    </SidebarProvider>
  );
}
