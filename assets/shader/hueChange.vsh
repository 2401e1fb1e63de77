uniform mat4 u_mvp;
attribute vec4 a_position;
attribute vec2 a_texCoord;
varying mediump vec2 v_texCoord;

void main() {
  gl_Position = u_mvp * a_position;
  v_texCoord = a_texCoord;
}
