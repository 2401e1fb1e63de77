// Rotates the hue. Both uniforms already hold the sprite's opacity.
precision mediump float;
uniform sampler2D u_texture;
uniform mat3 u_hue;
uniform float u_alpha;
varying vec2 v_texCoord;

void main() {
  vec4 pixel = texture2D(u_texture, v_texCoord);
  gl_FragColor = vec4(u_hue * pixel.rgb, pixel.a * u_alpha);
}
