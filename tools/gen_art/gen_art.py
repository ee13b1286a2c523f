#!/usr/bin/env python3
"""Writes the client's SVG art into assets/ui/: avatars, the default and robot
pictures, coin and diamond icons, the leave-table pictures and a few UI icons.

Run from the repository root:  python3 tools/gen_art/gen_art.py
The drawings are simple flat shapes in the warm palette of src/core/Theme.h.
"""
import os

OUT = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "ui")

GOLD = "#ffc82e"
RIM = "#c88a1e"
INK = "#3a1a0a"
CREAM = "#fff4dc"


def svg(body, w=256, h=256):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'{body}\n</svg>\n')


def write(name, text):
    with open(os.path.join(OUT, name + ".svg"), "w") as f:
        f.write(text)


# ------------------------------------------------------------------ avatars
BACKS = ["#e5533d", "#2e9e3f", "#1e6fc8", "#f2a81d", "#8e44ad", "#d94f7a", "#16a085", "#c0392b", "#3b7dd8", "#e67e22"]
SKINS = ["#f1c27d", "#e0ac69", "#c68642", "#8d5524", "#ffdbac", "#d8a06a", "#b87a4b", "#f5cfa0", "#a0662f", "#e8b48a"]
HAIR = ["#2b1a10", "#4a2c17", "#121212", "#6b3e1f", "#2b1a10", "#1d1d1d", "#5a3520", "#121212", "#3a2414", "#7a4a22"]


def hair_shape(style, color):
    if style == "short":
        return f'<path d="M78 112 Q80 62 128 58 Q176 62 178 112 Q166 84 128 84 Q90 84 78 112Z" fill="{color}"/>'
    if style == "long":
        return (f'<path d="M72 190 Q64 70 128 58 Q192 70 184 190 L166 190 Q172 100 128 88 Q84 100 90 190Z" '
                f'fill="{color}"/>')
    if style == "bun":
        return (f'<circle cx="128" cy="52" r="20" fill="{color}"/>'
                f'<path d="M78 112 Q80 64 128 62 Q176 64 178 112 Q160 86 128 86 Q96 86 78 112Z" fill="{color}"/>')
    if style == "turban":
        return (f'<path d="M72 112 Q70 52 128 46 Q186 52 184 112 Q170 92 128 90 Q86 92 72 112Z" fill="{color}"/>'
                f'<path d="M84 100 Q128 60 172 100" stroke="#00000033" stroke-width="6" fill="none"/>'
                f'<circle cx="128" cy="76" r="7" fill="{GOLD}"/>')
    if style == "cap":
        return (f'<path d="M76 108 Q78 58 128 56 Q178 58 180 108Z" fill="{color}"/>'
                f'<rect x="120" y="96" width="86" height="14" rx="7" fill="{color}"/>')
    return ""


STYLES = ["short", "long", "turban", "bun", "cap", "short", "long", "turban", "short", "bun"]
HAIR_OR_CLOTH = ["hair", "hair", "#e74c3c", "hair", "#1e6fc8", "hair", "hair", "#f39c12", "hair", "hair"]

for i in range(10):
    back, skin = BACKS[i], SKINS[i]
    style = STYLES[i]
    top = HAIR[i] if HAIR_OR_CLOTH[i] == "hair" else HAIR_OR_CLOTH[i]
    shirt = BACKS[(i + 4) % 10]
    body = f'''<defs><radialGradient id="g" cx="50%" cy="35%" r="70%"><stop offset="0" stop-color="#ffffff" stop-opacity="0.35"/><stop offset="1" stop-color="#000000" stop-opacity="0.15"/></radialGradient></defs>
<circle cx="128" cy="128" r="124" fill="{back}"/>
<circle cx="128" cy="128" r="124" fill="url(#g)"/>
<path d="M40 236 Q52 170 128 166 Q204 170 216 236 Q176 256 128 256 Q80 256 40 236Z" fill="{shirt}"/>
<rect x="112" y="146" width="32" height="30" rx="10" fill="{skin}"/>
<ellipse cx="128" cy="118" rx="50" ry="56" fill="{skin}"/>
{hair_shape(style, top)}
<ellipse cx="108" cy="120" rx="6" ry="8" fill="{INK}"/>
<ellipse cx="148" cy="120" rx="6" ry="8" fill="{INK}"/>
<circle cx="110" cy="117" r="2" fill="#ffffff"/><circle cx="150" cy="117" r="2" fill="#ffffff"/>
<path d="M108 144 Q128 160 148 144" stroke="{INK}" stroke-width="5" stroke-linecap="round" fill="none"/>
<circle cx="94" cy="138" r="7" fill="#ff6b6b" opacity="0.35"/><circle cx="162" cy="138" r="7" fill="#ff6b6b" opacity="0.35"/>
<circle cx="128" cy="128" r="122" fill="none" stroke="{GOLD}" stroke-width="5"/>'''
    write(f"avatar_{i}", svg(body))

# The picture shown when none loads: a neutral silhouette on cream.
write("default_profile", svg(f'''<circle cx="128" cy="128" r="124" fill="#f1d9a8"/>
<circle cx="128" cy="104" r="46" fill="#b07a48"/>
<path d="M48 224 Q60 160 128 156 Q196 160 208 224 Q172 252 128 252 Q84 252 48 224Z" fill="#b07a48"/>
<circle cx="128" cy="128" r="122" fill="none" stroke="{RIM}" stroke-width="5"/>'''))

# Robot: a friendly dice-headed bot.
write("bot_avatar", svg(f'''<circle cx="128" cy="128" r="124" fill="#34495e"/>
<rect x="124" y="34" width="8" height="26" fill="#bdc3c7"/><circle cx="128" cy="32" r="10" fill="{GOLD}"/>
<rect x="62" y="60" width="132" height="120" rx="26" fill="#ecf0f1" stroke="#95a5a6" stroke-width="5"/>
<circle cx="100" cy="110" r="14" fill="#1e6fc8"/><circle cx="156" cy="110" r="14" fill="#1e6fc8"/>
<rect x="96" y="146" width="64" height="10" rx="5" fill="#95a5a6"/>
<path d="M56 236 Q64 192 128 190 Q192 192 200 236 Q170 256 128 256 Q86 256 56 236Z" fill="#95a5a6"/>
<circle cx="128" cy="128" r="122" fill="none" stroke="{GOLD}" stroke-width="5"/>'''))

# ------------------------------------------------------------------ currency
write("coin", svg(f'''<circle cx="64" cy="64" r="60" fill="#e0a112"/>
<circle cx="64" cy="60" r="58" fill="{GOLD}"/>
<circle cx="64" cy="60" r="44" fill="none" stroke="#e0a112" stroke-width="6"/>
<path d="M64 30 L72 52 L96 52 L77 66 L84 90 L64 75 L44 90 L51 66 L32 52 L56 52Z" fill="#fff1a8"/>''', 128, 128))
write("diamond", svg('''<path d="M34 20 L94 20 L122 50 L64 118 L6 50Z" fill="#3bb3f5"/>
<path d="M6 50 L122 50 L64 118Z" fill="#1e8fd6"/>
<path d="M34 20 L50 50 L64 20 L78 50 L94 20" fill="none" stroke="#ffffff" stroke-width="4" stroke-opacity="0.7"/>
<path d="M50 50 L64 118 L78 50" fill="none" stroke="#ffffff" stroke-width="3" stroke-opacity="0.5"/>''', 128, 128))
write("cash", svg('''<rect x="6" y="28" width="116" height="72" rx="12" fill="#2e9e3f"/>
<rect x="16" y="38" width="96" height="52" rx="8" fill="none" stroke="#bff0c5" stroke-width="4"/>
<text x="64" y="80" font-family="Noto Sans" font-weight="bold" font-size="44" text-anchor="middle" fill="#ffffff">&#8377;</text>''', 128, 128))


# ------------------------------------------------------------------ leave-table pictures
def door(color, dark):
    return svg(f'''<rect x="28" y="14" width="64" height="100" rx="8" fill="{dark}"/>
<rect x="34" y="20" width="52" height="94" rx="6" fill="{color}"/>
<circle cx="76" cy="70" r="5" fill="{GOLD}"/>
<path d="M96 64 L120 64 M108 52 L120 64 L108 76" stroke="{INK}" stroke-width="8" stroke-linecap="round" stroke-linejoin="round" fill="none"/>''', 128, 128)


write("leave_red", door("#e5533d", "#7e1414"))
write("leave_blue", door("#3b7dd8", "#123f7a"))

# ------------------------------------------------------------------ small UI icons
write("close", svg(f'''<circle cx="32" cy="32" r="30" fill="#c62828" stroke="{GOLD}" stroke-width="4"/>
<path d="M20 20 L44 44 M44 20 L20 44" stroke="#ffffff" stroke-width="7" stroke-linecap="round"/>''', 64, 64))
write("back", svg(f'''<circle cx="32" cy="32" r="30" fill="#d94f1e" stroke="{GOLD}" stroke-width="4"/>
<path d="M38 18 L24 32 L38 46" stroke="#ffffff" stroke-width="7" stroke-linecap="round" stroke-linejoin="round" fill="none"/>''', 64, 64))
write("chip", svg(f'''<circle cx="64" cy="64" r="60" fill="#c62828"/>
<circle cx="64" cy="64" r="60" fill="none" stroke="#ffffff" stroke-width="14" stroke-dasharray="20 27"/>
<circle cx="64" cy="64" r="38" fill="#e5533d" stroke="{GOLD}" stroke-width="5"/>
<circle cx="64" cy="64" r="12" fill="{GOLD}"/>''', 128, 128))
write("video", svg(f'''<rect x="8" y="24" width="112" height="80" rx="16" fill="#d94f1e" stroke="{GOLD}" stroke-width="5"/>
<path d="M52 46 L88 64 L52 82Z" fill="#ffffff"/>''', 128, 128))
write("sound_on", svg(f'''<path d="M12 44 L32 44 L56 22 L56 106 L32 84 L12 84Z" fill="{CREAM}"/>
<path d="M72 44 Q86 64 72 84 M84 32 Q108 64 84 96" stroke="{CREAM}" stroke-width="8" stroke-linecap="round" fill="none"/>''', 128, 128))
write("sound_off", svg(f'''<path d="M12 44 L32 44 L56 22 L56 106 L32 84 L12 84Z" fill="{CREAM}"/>
<path d="M76 48 L108 80 M108 48 L76 80" stroke="#ff6b6b" stroke-width="9" stroke-linecap="round"/>''', 128, 128))
write("icon", svg(f'''<rect x="8" y="8" width="240" height="240" rx="48" fill="#7a1f12"/>
<rect x="20" y="20" width="216" height="216" rx="40" fill="none" stroke="{GOLD}" stroke-width="8"/>
<rect x="64" y="64" width="128" height="128" rx="24" fill="{CREAM}" stroke="{RIM}" stroke-width="6"/>
<circle cx="98" cy="98" r="13" fill="#c62828"/><circle cx="158" cy="98" r="13" fill="#2e9e3f"/>
<circle cx="128" cy="128" r="13" fill="{INK}"/>
<circle cx="98" cy="158" r="13" fill="#1e6fc8"/><circle cx="158" cy="158" r="13" fill="#f2a81d"/>'''))
print("art written to", os.path.normpath(OUT))
