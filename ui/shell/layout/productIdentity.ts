// The product's identity: its name and the address of its website (a build setting).
export interface VornaData {
  name: string;
  url: string;
  website: string;
}

const WEBSITE: string = import.meta.env.VITE_VORNA_WEBSITE ?? "https://vorna.tomri.ir";

export function getVornaData(): VornaData {
  return { name: "ورنا فاکتور", url: WEBSITE, website: WEBSITE };
}
