import { DamagedBookGate } from "./settings/damagedBook/DamagedBookGate";
import { AppProviders } from "./shell/providers/AppProviders";
import { AppRouter } from "./shell/routes/AppRouter";
import { AppRoutes } from "./shell/routes/AppRoutes";

export function App() {
  return (
    <AppRouter>
      <AppProviders>
        <DamagedBookGate>
          <AppRoutes />
        </DamagedBookGate>
      </AppProviders>
    </AppRouter>
  );
}
