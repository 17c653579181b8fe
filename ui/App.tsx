import { AppProviders } from "./shell/providers/AppProviders";
import { AppRouter } from "./shell/routes/AppRouter";
import { AppRoutes } from "./shell/routes/AppRoutes";

export function App() {
  return (
    <AppRouter>
      <AppProviders>
        <AppRoutes />
      </AppProviders>
    </AppRouter>
  );
}
