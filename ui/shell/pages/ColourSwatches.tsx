// The theme's colours in groups; a swatch copies "var(--name)" to the clipboard.
import { Check } from "lucide-react";
import { useEffect, useRef, useState } from "react";
import { toast } from "sonner";

const COLOUR_GROUPS: readonly { title: string; names: readonly string[] }[] = [
  { title: "پایه", names: ["background", "foreground", "card", "card-foreground", "popover", "popover-foreground"] },
  { title: "اصلی", names: ["primary", "primary-foreground", "secondary", "secondary-foreground", "accent", "accent-foreground"] },
  {
    title: "وضعیت",
    names: ["destructive", "success", "success-foreground", "warning", "warning-foreground", "partial", "partial-foreground"],
  },
  { title: "خنثی", names: ["muted", "muted-foreground", "border", "input", "ring"] },
  { title: "نمودار", names: ["chart-1", "chart-2", "chart-3", "chart-4", "chart-5"] },
  {
    title: "نوار کناری",
    names: [
      "sidebar",
      "sidebar-foreground",
      "sidebar-primary",
      "sidebar-primary-foreground",
      "sidebar-accent",
      "sidebar-accent-foreground",
      "sidebar-border",
      "sidebar-ring",
    ],
  },
  { title: "پس زمینه گرادیانت", names: ["bg-grad-top", "bg-grad-mid", "bg-grad-base"] },
];

function Swatch({ name }: { name: string }) {
  const ref = useRef<HTMLButtonElement>(null);
  const [value, setValue] = useState("");
  const [copied, setCopied] = useState(false);

  // The computed value inside this preview's theme.
  useEffect(() => {
    if (ref.current) setValue(getComputedStyle(ref.current).getPropertyValue(`--${name}`).trim());
  }, [name]);

  useEffect(() => {
    if (!copied) return;
    const timer = window.setTimeout(() => setCopied(false), 1200);
    return () => window.clearTimeout(timer);
  }, [copied]);

  const copy = async () => {
    try {
      await navigator.clipboard.writeText(`var(--${name})`);
      setCopied(true);
      toast.success(`کپی شد: ${name}`);
    } catch {
      toast.error("کپی انجام نشد");
    }
  };

  return (
    <button
      ref={ref}
      type="button"
      title="کلیک برای کپی"
      onClick={copy}
      className="flex items-center gap-2.5 rounded-lg border bg-card p-2 text-start text-card-foreground hover:bg-accent/50"
    >
      <span className="relative size-9 shrink-0 rounded-md border shadow-inner" style={{ background: `var(--${name})` }}>
        {copied && <Check className="absolute inset-0 m-auto size-4 text-white mix-blend-difference" aria-hidden="true" />}
      </span>
      <span className="grid min-w-0 leading-tight">
        <span className="truncate font-mono text-xs" dir="ltr">
          {name}
        </span>
        <span className="truncate font-mono text-[11px] text-muted-foreground" dir="ltr">
          {value || "—"}
        </span>
      </span>
    </button>
  );
}

export function ColourSwatches() {
  return (
    <section className="space-y-4">
      {COLOUR_GROUPS.map((group) => (
        <div key={group.title} className="space-y-2">
          <h3 className="text-sm font-semibold">{group.title}</h3>
          <div className="grid grid-cols-2 gap-2 sm:grid-cols-3 xl:grid-cols-4">
            {group.names.map((name) => (
              <Swatch key={name} name={name} />
            ))}
          </div>
        </div>
      ))}
    </section>
  );
}
