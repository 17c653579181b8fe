// A block in the flow of a sheet's body that is at least as tall as the room the page leaves
// under its header and above its footer. Content taller than that still grows it, pushing the
// footer past the page's edge, where the export's overflow check finds it (nothing is clipped).
import { type CSSProperties, type ReactNode, useLayoutEffect, useRef, useState } from "react";

const PX_PER_MM = 96 / 25.4;

export function FillRemaining({
  bottomMm,
  style,
  children,
  testId,
}: {
  bottomMm: number;
  style?: CSSProperties;
  children: ReactNode;
  testId?: string;
}) {
  const ref = useRef<HTMLDivElement>(null);
  const [minHeight, setMinHeight] = useState<number | null>(null);

  useLayoutEffect(() => {
    const block = ref.current;
    const body = block?.parentElement;
    const box = block?.closest<HTMLElement>("[data-page-index]");
    const header = body?.previousElementSibling as HTMLElement | null | undefined;
    const footer = body?.nextElementSibling as HTMLElement | null | undefined;
    if (!block || !body || !box) return;
    const measure = () => {
      const padding = Number.parseFloat(getComputedStyle(body).paddingTop) || 0;
      const room = box.clientHeight - (header?.offsetHeight ?? 0) - (footer?.offsetHeight ?? 0) - padding - bottomMm * PX_PER_MM;
      setMinHeight(Math.max(0, Math.floor(room)));
    };
    measure();
    // The header and footer change height as the logo and the fonts arrive.
    const observer = new ResizeObserver(measure);
    if (header) observer.observe(header);
    if (footer) observer.observe(footer);
    observer.observe(box);
    return () => observer.disconnect();
  }, [bottomMm]);

  return (
    <div ref={ref} data-testid={testId} style={{ ...style, minHeight: minHeight === null ? undefined : `${minHeight}px` }}>
      {children}
    </div>
  );
}
