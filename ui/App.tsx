import { BrowserRouter } from "react-router";
import { AppProviders } from "./shell/providers/AppProviders";
import { AppRoutes } from "./shell/routes/AppRoutes";

export function App() {
  return (
    <BrowserRouter>
      <AppProviders>
        <AppRoutes />
      </AppProviders>
    </BrowserRouter>
  );
}
