// The full-screen loading view: the start page while it decides, the lock gate until the lock
// state is known, and pages while their data loads.
import { cn } from "../ui/cn";

/** `overPage` is false where nothing is drawn behind the view yet (the start page, the lock gate):
 * blurring an empty window changes nothing on the screen, and without a GPU the blur is drawn
 * again on every frame of the bar's animation. */
export function AppLoadingScreen({ overPage = true }: { overPage?: boolean }) {
  return (
    <div
      dir="rtl"
      role="status"
      aria-live="polite"
      aria-busy="true"
      className={cn("fixed inset-0 z-50 grid place-items-center overflow-hidden bg-background/80", overPage && "backdrop-blur-md")}
    >
      {/* The glow is a gradient, not a blurred disc: without a GPU a blur is drawn again on every
          frame of the bar's animation, and that holds back the start it is shown for. */}
      <div aria-hidden="true" className="absolute size-[46rem] bg-radial from-primary/15 from-38% to-transparent to-70%" />
      <div className="relative flex flex-col items-center gap-4 text-center">
        <img src="/logo.png" width={120} height={120} alt="ورنا فاکتور" className="size-[120px] drop-shadow-xl" />
        <h1 className="text-3xl font-extrabold tracking-tight">ورنا فاکتور</h1>
        <p className="animate-pulse text-sm text-muted-foreground">در حال بارگذاری اطلاعات...</p>
        {/* The bar slides from the left of the track to its right, whatever the text direction. */}
        <div dir="ltr" className="relative h-2 w-64 overflow-hidden rounded-full bg-muted">
          <div className="absolute inset-y-0 start-0 w-3/4 animate-slide-track rounded-full bg-vornared" />
        </div>
      </div>
    </div>
  );
}
