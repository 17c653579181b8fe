// The product's name and its maker's website, as the credit lines print them.
import { getVornaData } from "../../shell/layout/productIdentity";

export interface ProductCredit {
  name: string;
  website: string;
}

export function productCredit(): ProductCredit {
  const vorna = getVornaData();
  return { name: vorna.name, website: vorna.website };
}
