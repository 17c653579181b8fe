// The program's menu on the right edge: 16 rem wide, 3 rem collapsed to icons, and an
// 18 rem slide-over on narrow windows.
import { Dialog as RadixDialog } from "radix-ui";
import { ExternalLink } from "lucide-react";
import { Link, useLocation } from "react-router";
import { toPersianNumber } from "../../data/format/digits";
import { cn } from "../ui/cn";
import { Separator } from "../ui/Separator";
import { Tooltip } from "../ui/Tooltip";
import { isActiveHref, navigationGroups, settingGroups, type NavigationGroup } from "./navigation";
import { getVornaData } from "./productIdentity";
import { useSidebar } from "./SidebarContext";
import { UpdateItem } from "./UpdateItem";
import { useAppVersion } from "./useAppVersion";

function SidebarHeader({ expanded }: { expanded: boolean }) {
  const { toggleSidebar } = useSidebar();
  const version = useAppVersion();
  return (
    <Tooltip content="باز/بسته کردن منو (CTRL + B)" side="left">
      <button
        type="button"
        onClick={toggleSidebar}
        aria-label="باز/بسته کردن منو"
        className={cn(
          "flex w-full items-center gap-2.5 rounded-lg text-start hover:bg-sidebar-accent",
          expanded ? "p-1.5" : "justify-center p-0.5",
        )}
      >
        <span className="grid size-9 shrink-0 place-items-center rounded-lg border bg-card shadow-xs">
          <img src="/logo.png" width={28} height={28} alt="ورنا فاکتور" className="size-7" />
        </span>
        {expanded && (
          <span className="grid min-w-0 leading-tight">
            <span className="truncate text-sm font-bold">ورنا فاکتور</span>
            <span className="truncate text-xs text-muted-foreground" data-testid="app-version">
              {"نسخه " + (toPersianNumber(version) ?? "")}
            </span>
          </span>
        )}
      </button>
    </Tooltip>
  );
}

// The active entry is brought into view when a page opens from outside the menu. At the next
// frame, where the layout is made anyway: asked during the commit, it would lay the whole
// window out once more while the program starts.
function scrollIntoViewOnce(element: HTMLAnchorElement | null): void {
  if (!element) return;
  requestAnimationFrame(() => {
    if (element.isConnected) element.scrollIntoView({ block: "nearest" });
  });
}

function MenuGroup({
  group,
  expanded,
  pathname,
  onNavigate,
}: {
  group: NavigationGroup;
  expanded: boolean;
  pathname: string;
  onNavigate?: () => void;
}) {
  const groupActive = group.items.some((item) => isActiveHref(pathname, item.href));
  return (
    <div role="group" aria-label={group.label} className={expanded ? "px-2 py-1.5" : "px-1.5 py-1"}>
      {expanded && (
        <div
          data-active={groupActive || undefined}
          className={cn("px-2 pb-1 text-xs text-sidebar-foreground/60", groupActive && "animate-pulse font-bold text-sidebar-primary")}
        >
          {group.label}
        </div>
      )}
      <ul className="grid gap-0.5">
        {group.items.map((item) => {
          const active = isActiveHref(pathname, item.href);
          const Icon = item.icon;
          return (
            <li key={item.href}>
              <Tooltip content={item.title} side="left" disabled={expanded}>
                <Link
                  ref={active ? scrollIntoViewOnce : undefined}
                  to={item.href}
                  onClick={onNavigate}
                  aria-current={active ? "page" : undefined}
                  aria-label={expanded ? undefined : item.title}
                  data-active={active || undefined}
                  className={cn(
                    "flex h-8 items-center gap-2.5 rounded-md px-2 text-sm transition-colors hover:bg-sidebar-accent hover:text-sidebar-accent-foreground",
                    active &&
                      "bg-sidebar-primary font-semibold text-sidebar-primary-foreground hover:bg-sidebar-primary hover:text-sidebar-primary-foreground",
                    !expanded && "justify-center px-0",
                  )}
                >
                  <Icon className="size-4 shrink-0" aria-hidden="true" />
                  {expanded && <span className="truncate">{item.title}</span>}
                </Link>
              </Tooltip>
            </li>
          );
        })}
      </ul>
    </div>
  );
}

function SidebarBody({ expanded, onNavigate }: { expanded: boolean; onNavigate?: () => void }) {
  const { pathname } = useLocation();
  const vorna = getVornaData();
  return (
    <div className="flex h-full flex-col">
      <div className={expanded ? "p-2" : "px-1 py-2"}>
        <SidebarHeader expanded={expanded} />
      </div>
      <nav aria-label="منوی برنامه" className="min-h-0 flex-1 overflow-x-hidden overflow-y-auto pb-2 [scrollbar-width:thin]">
        <Separator className="mb-1 bg-sidebar-border" />
        {navigationGroups.map((group) => (
          <MenuGroup key={group.label} group={group} expanded={expanded} pathname={pathname} onNavigate={onNavigate} />
        ))}
        <Separator className="my-1 bg-sidebar-border" />
        {settingGroups.map((group) => (
          <MenuGroup key={group.label} group={group} expanded={expanded} pathname={pathname} onNavigate={onNavigate} />
        ))}
      </nav>
      <div className="grid gap-1.5 border-t-2 border-sidebar-border p-2">
        <UpdateItem expanded={expanded} />
        {expanded && (
          <a
            href={vorna.url}
            target="_blank"
            rel="noreferrer"
            dir="ltr"
            className="inline-flex items-center justify-center gap-1 text-xs text-muted-foreground hover:text-foreground"
          >
            <ExternalLink className="size-3" aria-hidden="true" />
            {vorna.website.replace(/^https?:\/\//, "")}
          </a>
        )}
      </div>
    </div>
  );
}

export function AppSidebar() {
  const { open, isMobile, openMobile, setOpenMobile, toggleSidebar } = useSidebar();

  if (isMobile) {
    return (
      <RadixDialog.Root open={openMobile} onOpenChange={setOpenMobile}>
        <RadixDialog.Portal>
          <RadixDialog.Overlay className="fixed inset-0 z-50 bg-black/40" />
          <RadixDialog.Content
            dir="rtl"
            aria-describedby={undefined}
            // The panel itself takes the focus: a focused first button would open its tooltip.
            onOpenAutoFocus={(event) => {
              event.preventDefault();
              (event.currentTarget as HTMLElement).focus();
            }}
            className="fixed inset-y-0 start-0 z-50 w-72 border-e bg-sidebar text-sidebar-foreground shadow-2xl outline-none"
          >
            <RadixDialog.Title className="sr-only">منوی برنامه</RadixDialog.Title>
            <SidebarBody expanded onNavigate={() => setOpenMobile(false)} />
          </RadixDialog.Content>
        </RadixDialog.Portal>
      </RadixDialog.Root>
    );
  }

  return (
    <aside
      data-state={open ? "expanded" : "collapsed"}
      data-testid="app-sidebar"
      className={cn(
        "sticky top-0 z-30 h-svh shrink-0 border-e border-sidebar-border bg-sidebar text-sidebar-foreground transition-[width] duration-200 print:hidden",
        open ? "w-64" : "w-12",
      )}
    >
      <SidebarBody expanded={open} />
      <button
        type="button"
        tabIndex={-1}
        aria-label="باز/بسته کردن منو"
        onClick={toggleSidebar}
        className="absolute inset-y-0 -end-1 w-2 cursor-ew-resize after:absolute after:inset-y-0 after:start-1/2 after:w-px hover:after:bg-sidebar-border"
      />
    </aside>
  );
}
