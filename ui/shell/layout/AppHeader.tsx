// The sticky header above every dashboard page. Its background is solid: the desktop web view
// draws no blur behind it, and the scrolled page would show through.
import { Menu } from "lucide-react";
import { HeaderLockButton } from "../lock/HeaderLockButton";
import { NotificationBell } from "../notifications/NotificationBell";
import { GlobalSearch } from "../search/GlobalSearch";
import { ThemeSwitcher } from "../theme/ThemeSwitcher";
import { Button } from "../ui/Button";
import { JalaliClock } from "../widgets/JalaliClock";
import { BusinessBadge } from "./BusinessBadge";
import { useSidebar } from "./SidebarContext";

export function AppHeader() {
  const { isMobile, toggleSidebar } = useSidebar();
  return (
    <header className="sticky top-0 z-20 flex h-14 shrink-0 items-center justify-between gap-3 border-b bg-background px-4 print:hidden">
      <div className="flex min-w-0 items-center gap-2">
        {isMobile && (
          <Button variant="ghost" size="icon" aria-label="باز/بسته کردن منو" onClick={toggleSidebar}>
            <Menu aria-hidden="true" />
          </Button>
        )}
        <JalaliClock className="hidden lg:flex" />
        <NotificationBell />
        <GlobalSearch />
      </div>
      <div className="flex min-w-0 items-center gap-2">
        <ThemeSwitcher />
        <HeaderLockButton />
        <BusinessBadge />
      </div>
    </header>
  );
}
