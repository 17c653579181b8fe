// What the frame shows while a page's script is still on its way: a quiet spinner that fades
// in only after a moment, so a page that loads at once shows no flicker.
import { Spinner } from "../ui/Spinner";

export function PageFallback() {
  return (
    <div
      role="status"
      aria-busy="true"
      data-testid="page-loading"
      className="grid min-h-[40vh] place-items-center text-muted-foreground transition-opacity delay-300 duration-200 starting:opacity-0"
    >
      <Spinner className="size-6" />
      <span className="sr-only">در حال بارگذاری...</span>
    </div>
  );
}
