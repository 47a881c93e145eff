export interface Size {
  width: number;
  height: number;
}

export interface CoverLayout {
  scale: number;
  /** Where the artboard's top-left corner lands in the view; negative when cropped. */
  x: number;
  y: number;
}

/** Scales the artboard to fill the view, centred, cropping whatever overflows. */
export function coverLayout(view: Size, artboard: Size): CoverLayout {
  const scale = Math.max(view.width / artboard.width, view.height / artboard.height, 0);
  return {
    scale,
    x: (view.width - artboard.width * scale) / 2,
    y: (view.height - artboard.height * scale) / 2,
  };
}
