// The charts' place while their figures or their drawing code load.
import { Skeleton } from "../ui/Skeleton";

export function HomeChartsSkeleton() {
  return (
    <div className="grid gap-4 lg:grid-cols-3">
      <Skeleton className="h-80 lg:col-span-2" />
      <Skeleton className="h-80" />
    </div>
  );
}
