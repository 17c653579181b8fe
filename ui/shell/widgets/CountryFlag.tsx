// Country flags of the currency list. Only these flag images ship with the pages.
import ae from "flag-icons/flags/4x3/ae.svg";
import cn from "flag-icons/flags/4x3/cn.svg";
import eu from "flag-icons/flags/4x3/eu.svg";
import gb from "flag-icons/flags/4x3/gb.svg";
import inFlag from "flag-icons/flags/4x3/in.svg";
import ir from "flag-icons/flags/4x3/ir.svg";
import jp from "flag-icons/flags/4x3/jp.svg";
import ru from "flag-icons/flags/4x3/ru.svg";
import tr from "flag-icons/flags/4x3/tr.svg";
import us from "flag-icons/flags/4x3/us.svg";

const FLAGS: Readonly<Record<string, string>> = Object.freeze({
  AE: ae,
  CN: cn,
  EU: eu,
  GB: gb,
  IN: inFlag,
  IR: ir,
  JP: jp,
  RU: ru,
  TR: tr,
  US: us,
});

export function CountryFlag({ code, width = 20, className }: { code: string; width?: number; className?: string }) {
  const src = FLAGS[code.toUpperCase()];
  if (!src) return null;
  return (
    <img
      src={src}
      alt=""
      aria-hidden="true"
      data-flag={code.toUpperCase()}
      width={width}
      height={Math.round((width * 3) / 4)}
      className={["inline-block shrink-0 rounded-[2px] object-cover shadow-[0_0_0_1px_rgb(0_0_0/0.08)]", className]
        .filter(Boolean)
        .join(" ")}
    />
  );
}
